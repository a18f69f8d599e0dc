// The goal road's rules as tables: where Next and Back lead, which output type each
// goal and its options recommend, the sizes the size page offers, the encoded-video
// profile built for each frame size and level, and the defaults the levels give.
#include <gtest/gtest.h>

#include "document/output/OutputType.h"
#include "document/settings/AudioRowTable.h"
#include "document/settings/SettingsRoles.h"
#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/ProductionSettings.h"
#include "platform/wm/EncoderProfileText.h"
#include "ui/wizards/core/GoalDefaults.h"
#include "ui/wizards/core/GoalProfile.h"
#include "ui/wizards/core/GoalRecommendation.h"
#include "ui/wizards/core/GoalRoadFlow.h"
#include "ui/wizards/core/GoalRoadIds.h"
#include "ui/wizards/core/GoalSizeList.h"

namespace {

using namespace GoalRoadFlow;
using namespace WizardPage;

// The disc and movie goals skip the options page, so Back from the location page returns to the
// goal choice. For the others Back leads to the sound page, or to the size page when the timeline
// is silent. A requested companion does not bring the sound page back, as the second mail row
// shows.
TEST(GoalRoadFlowTest, NextAndBackFollowGoalTypeAndSound)
{
    struct Case {
        int goal;
        int type;
        bool audio;
        bool companion;
        int choiceNext, sizeNext, audioNext, locationBack;
    } const cases[] = {
        {GoalWeb, 14, true, false, GoalOptions, GoalAudio, GoalLocation, GoalAudio},
        {GoalWeb, 8, false, false, GoalOptions, GoalLocation, GoalLocation, GoalSize},
        {GoalMail, 0, true, false, GoalOptions, GoalAudio, GoalLocation, GoalAudio},
        {GoalMail, 4, false, true, GoalOptions, GoalLocation, GoalLocation, GoalSize},
        {GoalDisc, 0, true, false, GoalLocation, GoalAudio, GoalLocation, GoalChoice},
        {GoalShare, 4, true, false, GoalOptions, GoalAudio, GoalLocation, GoalAudio},
        {GoalStream, 4, false, false, GoalOptions, GoalLocation, GoalLocation, GoalSize},
        {GoalNone, 4, true, false, GoalOptions, GoalAudio, GoalLocation, GoalAudio},
        {GoalMovie, 12, true, false, GoalLocation, GoalAudio, GoalLocation, GoalChoice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        // A fresh state for each row keeps one goal's answers from leaking into the next.
        RoadState state;
        state.goal = c.goal;
        state.goalOutputType = c.type;
        state.timelineHasAudio = c.audio;
        state.companionRequested = c.companion;
        EXPECT_EQ(GoalChoiceNext(c.goal, state), c.choiceNext);
        EXPECT_EQ(SizeNext(state), c.sizeNext);
        EXPECT_EQ(AudioNext(state), c.audioNext);
        EXPECT_EQ(LocationBack(state), c.locationBack);
    }
}

// One state is changed step by step, so the order of the lines matters: each expectation builds on
// the fields set before it.
TEST(GoalRoadFlowTest, PagesTheSheetHoldsAreVisited)
{
    RoadState state;
    state.goal = GoalMail;
    state.goalOutputType = OutputType::Player;
    state.playerPage = true;
    state.featurePage = true;
    EXPECT_EQ(AudioNext(state), Player);
    // Both page flags stay set here. The output type decides which page is visited, so the player
    // page is passed over for a rendered file.
    state.goalOutputType = OutputType::Render;
    EXPECT_EQ(AudioNext(state), GoalFeatures);
    EXPECT_EQ(LocationBack(state), GoalFeatures);
    // The share goal goes straight to the location page although the feature page is still in the
    // sheet.
    state.goal = GoalShare;
    EXPECT_EQ(AudioNext(state), GoalLocation);
    // With a preset in use, Back jumps to the start page, past the goal pages.
    state.presetInUse = true;
    EXPECT_EQ(LocationBack(state), Start);
}

TEST(GoalRoadFlowTest, EveryGoalHasItsDestination)
{
    // The pages are written as numbers instead of names, so a renumbered page fails here. Goals 3
    // and 5 share page 1813.
    const std::pair<int, int> cases[] = {{0, 1809}, {1, 1811}, {2, 1812}, {3, 1813}, {4, 1810}, {5, 1813}, {6, 3061}};
    for (auto [goal, page] : cases)
        EXPECT_EQ(DestinationPageOf(goal), page) << goal;
}

// The content can overrule the answers: mail with the first option gives a rendered file, but the
// player once the timeline holds player-only content. The stream and disc goals keep their type in
// spite of such content. A high data rate turns the web goal's player into its MPEG-4 form.
TEST(GoalRecommendationTest, GoalsOptionsAndContentChooseTheType)
{
    struct Case {
        int goal;
        bool web, best, small;
        bool playerContent, high;
        uint32_t type;
        bool explained;
    } const cases[] = {
        {GoalWeb, true, false, false, false, false, OutputType::Player, true},
        {GoalWeb, true, false, false, false, true, OutputType::PlayerMpeg4, true},
        {GoalWeb, false, true, false, false, false, OutputType::PlayerMpeg4, true},
        {GoalMail, true, false, false, false, false, OutputType::Render, true},
        {GoalMail, false, false, true, false, false, OutputType::TimelineEncoder, true},
        {GoalMail, true, false, false, true, false, OutputType::Player, false},
        {GoalMail, false, false, false, true, false, OutputType::PlayerMpeg4, false},
        {GoalShare, true, true, false, false, false, OutputType::TimelineEncoder, true},
        {GoalStream, false, false, false, false, false, OutputType::TimelineEncoder, true},
        {GoalStream, false, false, false, true, false, OutputType::TimelineEncoder, true},
        {GoalDisc, false, false, false, true, false, OutputType::Render, true},
        {GoalNone, false, false, false, false, false, OutputType::TimelineEncoder, true},
        {GoalMovie, true, false, false, true, true, OutputType::Mpeg4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "goal " << c.goal << " web " << c.web << " content " << c.playerContent);
        GoalAnswers answers;
        answers.goal = c.goal;
        answers.option1 = c.web;
        answers.option2 = c.best;
        answers.option3 = c.small;
        TimelineFacts facts;
        facts.playerOnlyContent = c.playerContent;
        facts.highDataRate = c.high;
        const GoalRecommendationResult result = RecommendOutputType(answers, facts, "clip");
        EXPECT_EQ(result.outputType, c.type);
        // Only the presence of an explanation is checked, not its words. The movie goal and mail
        // with player-only content are expected to give none.
        EXPECT_EQ(!result.explanation.empty(), c.explained);
    }
}

// Both extras are switched on first, so the zeros below can only come from storing the
// recommendation.
TEST(GoalRecommendationTest, StoringTheMovieGoalResetsItsExtras)
{
    ProductionSettings settings;
    settings.output.mpeg4ExtraOutput = 1;
    settings.outputList.companionRequested = 1;
    StoreRecommendation(settings, GoalMovie, RecommendOutputType({GoalMovie}, {}, "x"));
    EXPECT_EQ(settings.tailOptions.goalOutputType, int(OutputType::Mpeg4));
    EXPECT_EQ(settings.output.format.mpeg4Variant, 2);
    EXPECT_EQ(settings.output.mpeg4ExtraOutput, 0);
    EXPECT_EQ(settings.outputList.companionRequested, 0);
    EXPECT_EQ(settings.outputList.ownFolderOption6, 1);
}

TEST(GoalRecommendationTest, DataRateNeedsADurationAndDoesNotWrap)
{
    EXPECT_FALSE(IsHighDataRate(1'000'000, 0));
    EXPECT_FALSE(IsHighDataRate(1'000'000, -5));
    // The limit lies between 0.07 and 0.08 of the first number per unit of the second: 7 over 100
    // is below it, 8 over 100 is not. A zero or negative duration counts as not high, whatever the
    // size.
    EXPECT_FALSE(IsHighDataRate(7, 100));
    EXPECT_TRUE(IsHighDataRate(8, 100));
    // Multiplying this size by anything above 50 would pass 64 bits. The true quotient is about 37
    // billion, far over the limit, so a wrapped product must not turn the answer round.
    EXPECT_TRUE(IsHighDataRate(UINT64_MAX / 50, 10'000'000));
}

// The smaller sizes keep the project's shape, rounded up to a multiple of four. For 1280x720 a
// width of 480 gives height 270, expected as 272, and 160 gives 90, expected as 92. For 352x288 a
// height of 240 gives width 293.3, expected as 296. Sizes above the project's are left out, and
// the disc and movie goals offer the project's size alone.
TEST(GoalSizeListTest, SizesFitTheProjectAndTheGoal)
{
    struct Case {
        int width, height, goal;
        std::vector<GoalFrameSize> sizes;
        int defaultIndex;
    } const cases[] = {
        {640, 480, GoalMail, {{640, 480}, {480, 360}, {320, 240}, {160, 120}}, 0},
        {640, 480, GoalWeb, {{640, 480}, {480, 360}, {320, 240}, {160, 120}}, 0},
        {1280, 720, GoalWeb, {{1280, 720}, {640, 360}, {480, 272}, {320, 180}, {160, 92}}, 1},
        {1280, 720, GoalStream, {{1280, 720}, {640, 360}, {480, 272}, {320, 180}, {160, 92}}, 1},
        {352, 288, GoalShare, {{352, 288}, {296, 240}, {148, 120}}, 0},
        {100, 80, GoalMail, {{100, 80}}, 0},
        {1280, 720, GoalDisc, {{1280, 720}}, 0},
        {1280, 720, GoalMovie, {{1280, 720}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " goal " << c.goal);
        GoalAnswers answers;
        answers.goal = c.goal;
        const GoalSizeChoices choices = BuildGoalSizeList(c.width, c.height, answers);
        EXPECT_EQ(choices.sizes, c.sizes);
        EXPECT_EQ(choices.defaultIndex, c.defaultIndex);
        // The project's own size and the proposed one have separate indexes: for 1280x720 on the
        // web they are 0 and 1.
        EXPECT_EQ(choices.sizes[static_cast<size_t>(choices.projectIndex)], (GoalFrameSize{c.width, c.height}));
    }
    GoalAnswers mail;
    mail.goal = GoalMail;
    // With no frame size there is no shape to keep, yet the list must not be empty, because the
    // page needs a first entry.
    const GoalSizeChoices empty = BuildGoalSizeList(0, 0, mail);
    EXPECT_EQ(empty.sizes.front(), (GoalFrameSize{0, 0})) << "a project without frames is offered as it is";
    EXPECT_EQ(empty.sizes.back(), (GoalFrameSize{160, 120}));
}

TEST(GoalSizeListTest, SmallFileProposesTheMiddleSizeAndWarnsAboveIt)
{
    GoalAnswers small;
    small.goal = GoalShare;
    small.option3 = true;
    const GoalSizeChoices choices = BuildGoalSizeList(1024, 768, small);
    // The project's own 1024x768 stays out of the proposal here; the small-file answer moves it
    // down to 640x480.
    EXPECT_EQ(choices.sizes[static_cast<size_t>(choices.defaultIndex)], (GoalFrameSize{640, 480}));
    EXPECT_EQ(SizeWarningOf(small, {640, 480}, 0).textId, 0);
    // The limit itself is still allowed: 640 wide gives no warning, 641 does.
    EXPECT_EQ(SizeWarningOf(small, {641, 480}, 0).textId, 619);
    // The extra height is taken off before the comparison: 520 less 40 is 480, which is within the
    // limit.
    EXPECT_EQ(SizeWarningOf(small, {640, 520}, 40).textId, 0);
    GoalAnswers web;
    web.goal = GoalWeb;
    EXPECT_EQ(SizeWarningOf(web, {641, 480}, 0).goalTextId, 973);
    GoalAnswers mail;
    mail.goal = GoalMail;
    // Mail without the small-file option has no such limit, so even 1024x768 passes without a
    // warning.
    EXPECT_EQ(SizeWarningOf(mail, {1024, 768}, 0).textId, 0);
}

TEST(GoalSizeListTest, StoredHeightIsTheVideosShare)
{
    EXPECT_EQ(VideoShareOfHeight(480, 480, 0), 480);
    EXPECT_EQ(VideoShareOfHeight(520, 480, 40), 480);
    // A renderer that reports no frame height gives no share: never a height of 0.
    for (const auto& [forced, extra] : {std::pair{0, 0}, std::pair{0, 40}, std::pair{-40, 40}})
        EXPECT_EQ(VideoShareOfHeight(520, forced, extra), std::nullopt) << forced << " " << extra;
}

TEST(GoalProfileTest, RateTableBySizeClassModeAndLevel)
{
    EXPECT_EQ(VideoSizeClass(320, 240), 0);
    // The bounds are inclusive: 320x240 is still class 0, and one more column moves it to class 1.
    // A size of 0x0 lands in class 1 too, not in the smallest.
    EXPECT_EQ(VideoSizeClass(321, 240), 1);
    EXPECT_EQ(VideoSizeClass(0, 0), 1);
    EXPECT_EQ(VideoSizeClass(1024, 768), 3);
    EXPECT_EQ(VideoSizeClass(1280, 720), 4);
    struct Case {
        bool web, best, small;
        int mode;
    } const modes[] = {{true, false, false, 0}, {true, true, false, 3}, {false, false, true, 1},
                       {false, true, true, 4}, {false, false, false, 2}, {false, true, false, 2}};
    for (const Case& c : modes) {
        GoalAnswers answers;
        answers.option1 = c.web;
        answers.option2 = c.best;
        answers.option3 = c.small;
        // The first option outranks the rest and gives 0, or 3 together with the second. Without
        // it the third gives 1, or 4 with the second; the second alone changes nothing and stays
        // at 2.
        EXPECT_EQ(VideoRateMode(answers), c.mode);
    }
    // The arguments are mode, size class and level, in that order; swapped ones would still
    // compile, since all three are plain integers.
    EXPECT_EQ(VideoKilobitsPerSecond(0, 0, 0), 25);
    EXPECT_EQ(VideoKilobitsPerSecond(2, 4, 4), 2000);
    EXPECT_EQ(VideoKilobitsPerSecond(4, 2, 3), 800);
    EXPECT_EQ(AudioBitsPerSecond(GoalWeb, 0), 8000);
    EXPECT_EQ(AudioBitsPerSecond(GoalMail, 4), 196000);
}

TEST(GoalProfileTest, BestAudioFormatFitsTheRateChannelsAndSampleRate)
{
    const GoalAudioFormat formats[] = {
        {22050, 1, 16, 2000}, {44100, 1, 16, 4000}, {44100, 2, 16, 8000}, {48000, 2, 16, 12000}, {22050, 2, 16, 16000},
    };
    // The limit is in bits and the table in bytes: 64000 / 8 is 8000, so the 44100 Hz stereo row
    // fits exactly.
    EXPECT_EQ(FindBestAudioFormat(formats, 64000, true)->bytesPerSecond, 8000);
    EXPECT_EQ(FindBestAudioFormat(formats, 64000, false)->bytesPerSecond, 4000);
    // 200000 bits are 25000 bytes, so all three stereo rows fit. The 44100 Hz row is still
    // expected ahead of the 48000 Hz row and of the row with the highest byte rate.
    EXPECT_EQ(FindBestAudioFormat(formats, 200000, true)->sampleRate, 44100);
    // 1000 bits are 125 bytes, less than any row needs, so the result is empty and must be tested
    // before use.
    EXPECT_FALSE(FindBestAudioFormat(formats, 1000, true));
    for (const GoalAudioFormat& format : EncoderAudioFormats())
        EXPECT_EQ(format.bytesPerSecond * 8 % 1000, 0) << "kilobits x 1000 / 8 bytes";
}

// Each profile is written as text and read back before it is checked, so a value lost in either
// direction shows up here as well as a wrong rate.
TEST(GoalProfileTest, ProfileForEachSizeAndLevelReadsBack)
{
    const std::pair<int, int> sizes[] = {{320, 240}, {640, 480}, {1280, 720}};
    for (auto [width, height] : sizes) {
        for (int level = 0; level < 5; ++level) {
            GoalProfileRequest request;
            request.answers.goal = GoalMail;
            request.width = width;
            request.height = height;
            request.sizeLevel = level;
            request.audioLevel = level;
            // The leading :: names the global type, whatever the using directives above bring into
            // scope.
            const ::EncoderProfile profile = BuildGoalProfile(request);
            const auto read = ReadEncoderProfile(WriteEncoderProfile(profile));
            ASSERT_TRUE(read);
            const auto* video = read->FirstOf(EncoderProfileStream::Kind::Video);
            ASSERT_TRUE(video);
            // Mode 2 belongs to answers without any option set, as in this request. Video kilobits
            // count 1024 bits each, while the audio rates are in thousands.
            EXPECT_EQ(video->bitsPerSecond, int64_t{VideoKilobitsPerSecond(2, VideoSizeClass(width, height), level)} * 1024);
            const auto* audio = read->FirstOf(EncoderProfileStream::Kind::Audio);
            ASSERT_TRUE(audio);
            // The sound may stay below the level's rate, because the encoder offers fixed formats
            // and the best one that fits is taken.
            EXPECT_LE(audio->bitsPerSecond, AudioBitsPerSecond(GoalMail, level));
            EXPECT_EQ(audio->channels, 1) << "stereo only when asked for";
        }
    }
    GoalProfileRequest silent;
    silent.hasAudio = false;
    EXPECT_FALSE(BuildGoalProfile(silent).FirstOf(EncoderProfileStream::Kind::Audio));
}

TEST(GoalDefaultsTest, LevelsFillTheOutputTypesSettings)
{
    ProductionSettings settings;
    settings.tailOptions.productionGoal = GoalDisc;
    settings.tailOptions.goalOutputType = OutputType::Render;
    // An empty format shows that the defaults build one from nothing instead of editing what is
    // there.
    settings.output.pcmFormat.clear();
    GoalJobFacts job;
    job.frameRate = 29.97;
    ApplyGoalDefaults(settings, job, false);
    // The test sets neither level: the disc goal brings both to the top by itself.
    EXPECT_EQ(settings.tailOptions.sizeLevel, 4);
    EXPECT_EQ(settings.tailOptions.audioQualityLevel, 4);
    // The rate is cut, not rounded: 29.97 is stored as 29.
    EXPECT_EQ(settings.output.format.videoFrameRate.rate, 29u);
    EXPECT_EQ(settings.output.format.colourDepth, 24);
    EXPECT_EQ(settings.output.pcmFormat, MakePcmFormat(2, 44100, 16)) << "a missing format is created";

    ProductionSettings mail;
    mail.tailOptions.productionGoal = GoalMail;
    mail.tailOptions.goalOutputType = OutputType::Render;
    mail.tailOptions.sizeLevel = 0;
    mail.tailOptions.audioQualityLevel = 0;
    ApplyGoalDefaults(mail, job, false);
    // At the lowest level the job's 29.97 frames are capped at 10, and the sound drops to mono at
    // 22050 Hz.
    EXPECT_EQ(mail.output.format.videoFrameRate.rate, 10u);
    EXPECT_EQ(mail.output.format.colourDepth, 8);
    EXPECT_EQ(mail.output.pcmFormat, MakePcmFormat(1, 22050, 16));

    ProductionSettings player;
    player.tailOptions.goalOutputType = OutputType::Player;
    player.tailOptions.sizeLevel = 4;
    ApplyGoalDefaults(player, job, false);
    EXPECT_EQ(player.playerPage.option2470, 0) << "quality option off at the top level";
    player.tailOptions.sizeLevel = 1;
    // The same record goes through a second time, so the lower level's values must replace those
    // the top level left.
    ApplyGoalDefaults(player, job, false);
    EXPECT_EQ(player.playerPage.value2472, 30);
    EXPECT_EQ(player.output.format.videoFrameRate.rate, 10u);

    // The stream player: its rate capped by the level, its control bar, its bit rate and
    // sound; beside a companion video, that video's package and rate too.
    ProductionSettings stream;
    stream.tailOptions.goalOutputType = OutputType::PlayerStream;
    stream.tailOptions.sizeLevel = 0;
    stream.tailOptions.audioQualityLevel = 3;
    stream.tailOptions.goalOption5 = 1;
    stream.general.layoutFlagA = 1;
    GoalJobFacts thirty;
    thirty.frameRate = 30.0;
    thirty.secondVideoRate = 15.0;
    ApplyGoalDefaults(stream, thirty, false);
    EXPECT_EQ(stream.output.format.videoFrameRate.rate, 5u) << "level 0 caps 30 fps at 5";
    EXPECT_EQ(PlayerControlsMode(stream.playerPage), 2);
    EXPECT_EQ(stream.package.bitRate, 150'000);
    EXPECT_EQ(stream.package.value2007, 5);
    // The expected sound is read from the shared table, so a change to row 15 carries over to
    // these checks. The table holds kilobits and the package bits, hence the factor of 1000.
    const AudioRow row15 = GetAudioRow(15);
    EXPECT_EQ(stream.package.audioListChoice, 1);
    EXPECT_EQ(stream.package.audioRowA1, row15.sampleRate);
    EXPECT_EQ(stream.package.audioRowB1, row15.kilobitsPerSecond * 1000);
    EXPECT_EQ(stream.companion.package.bitRate, 100'000);
    // The companion starts from its own rate of 15, not from the main 30, and level 0 brings both
    // to 5.
    EXPECT_EQ(stream.companion.output.format.videoFrameRate.rate, 5u);
    EXPECT_EQ(stream.companion.package.audioRowA1, row15.sampleRate);
    stream.tailOptions.sizeLevel = 4;
    // Only the level changes before this second call. Getting back to 30 and 15 shows that the
    // rates are worked out from the job, not from the 5 stored by the first call.
    ApplyGoalDefaults(stream, thirty, false);
    EXPECT_EQ(stream.output.format.videoFrameRate.rate, 30u) << "the top level keeps the job's rate";
    EXPECT_EQ(stream.companion.output.format.videoFrameRate.rate, 15u);

    ProductionSettings encoded;
    encoded.tailOptions.goalOutputType = OutputType::TimelineEncoder;
    encoded.output.format.customWidth = 640;
    encoded.output.format.customHeight = 480;
    encoded.tailOptions.sizeLevel = 2;
    // With all three options off the mode is 2, which gives 700 kilobits for 640x480 at level 2.
    encoded.tailOptions.goalOption1 = 0;
    encoded.tailOptions.goalOption2 = 0;
    encoded.tailOptions.goalOption3 = 0;
    ApplyGoalDefaults(encoded, job, false);
    EXPECT_EQ(encoded.smallOptions.wmProfileCustom, 1);
    // The profile is kept in the record as text, so it is parsed again here to look at its
    // streams.
    const auto profile = ReadEncoderProfile(std::string(encoded.smallOptions.settingsBlockText.utf8_str()));
    ASSERT_TRUE(profile);
    // 700 * 1024 is 716,800 bits per second.
    EXPECT_EQ(profile->FirstOf(EncoderProfileStream::Kind::Video)->bitsPerSecond, 700 * 1024);
    EXPECT_FALSE(encoded.tailOptions.bitRateText.empty());
}

} // namespace
