/*
 * Applies the defaults of individual output types to a target and checks the target, the job's
 * configuration and the messages shown. FakeSession stands in for the application: tests change
 * its fields to set up a situation, ApplyTypeDefaults reads them through the interface, and the
 * fake records what comes back. The settings in own are the input and m_target is the result.
 * Session and target live through a whole test, so repeated Apply calls see earlier changes unless
 * a test resets them.
 */
#include "document/output/TypeDefaults.h"

#include <gtest/gtest.h>

#include "document/DocumentIds.h"
#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/PropertyDefinitions.h"
#include "document/settings/PropertyLocations.h"
#include "document/output/TypeDefaultsSession.h"
#include "document/settings/WaveFormatBlocks.h"
#include "resources/StringTable.h"
#include "tests/document/FakeExportJob.h"
#include "tests/document/OutputTestEnvironment.h"

namespace {

// As initialised, the fake lets the preconditions tested below pass, so a test switches off just
// the one it is about. The setters store or count what they receive for later checks.
class FakeSession : public TypeDefaultsSession {
public:
    ProductionSettings& OwnSettings() override { return own; }
    ExportJob* GetExportJob() override { return hasJob ? &job : nullptr; }
    bool TimelineHasAudio() const override { return hasAudio; }
    bool IsNoAudio() const override { return noAudio; }
    wxString MakeTemporaryPath() override { return "/tmp/work.avi"; }
    void SetRecompressionFlags(const RecompressionFlags& value) override { flags = value; }
    FrameExportRecord* GetFrameExportRecord() override { return hasFrameExport ? &frameExport : nullptr; }
    void SetEncoderTexts(const std::array<wxString, 3>& texts) override { encoderTexts = texts; }
    void SetMovieJobSettings(const ProductionSettings&) override { ++movieJobSettings; }
    bool IsEncoderLibraryUsable() override { return encoderUsable; }
    void StartMovieExport() override {}
    bool CheckMovieExportAvailable() override { return movieAvailable; }
    bool IsScreenCodecInstalled() override { return codecInstalled; }
    bool CheckPlayerOutputLength() override { return lengthFits; }

    ProductionSettings own;
    FakeExportJob job;
    bool hasJob = true;
    bool hasAudio = true;
    bool noAudio = false;
    bool hasFrameExport = true;
    bool encoderUsable = true;
    bool movieAvailable = true;
    bool codecInstalled = true;
    bool lengthFits = true;
    RecompressionFlags flags;
    FrameExportRecord frameExport;
    std::array<wxString, 3> encoderTexts;
    int movieJobSettings = 0;
};

class TypeDefaultsTest : public OutputTestEnvironment {
protected:
    // Returns the result of ApplyTypeDefaults unchanged: 1 when the defaults were applied, 0 when
    // they were refused.
    int Apply(uint32_t type) { return ApplyTypeDefaults(m_session, type, &m_target); }

    FakeSession m_session;
    ProductionSettings m_target;
};

TEST_F(TypeDefaultsTest, CommonValuesOfEveryApplier)
{
    struct Case {
        uint32_t type;
        int depth;
        int furtherFlag;
        uint32_t configuredType;
    };
    const Case cases[] = {{3, 24, 0, 3}, {4, 24, 0, 4}, {5, 24, 0, 5}, {6, 16, 0, 6},
                          {7, 24, 1, 7}, {12, 24, 1, 12}, {14, 24, 0, 14}};
    for (const Case& c : cases) {
        m_session.own.output.format.outputType = c.type;
        // The handler is cleared so that the screen codec expected below can only come from the
        // defaults, not from an earlier round.
        m_session.own.output.format.videoCodecHandler = 0;
        // Cleared in each round, so a value found afterwards proves that this type configured the
        // job.
        m_session.job.configured.reset();
        ASSERT_EQ(Apply(c.type), 1) << c.type;
        const OutputFormatRecord& format = m_target.output.format;
        EXPECT_EQ(format.videoCodecHandler, kScreenCodecFourcc) << c.type;
        EXPECT_EQ(format.videoCodecQuality, -1) << c.type;
        EXPECT_EQ(format.videoCodecKeyFrameRate, 200) << c.type;
        EXPECT_EQ(format.videoCodecDataRate, 0) << c.type;
        EXPECT_EQ(format.colourDepth, c.depth) << c.type;
        EXPECT_EQ(format.interleaveEnabled, c.furtherFlag) << c.type;
        ASSERT_TRUE(m_session.job.configured.has_value()) << c.type;
        EXPECT_EQ(m_session.job.configured->outputType, c.configuredType);
        EXPECT_EQ(m_session.job.configured->temporaryPath, "/tmp/work.avi");
    }
    EXPECT_TRUE(m_prompt.Questions().empty());
}

TEST_F(TypeDefaultsTest, DispatchAndMissingTarget)
{
    // Type 0 stands for the type in the session's own settings, so the job is configured as 2.
    m_session.own.output.format.outputType = 2;
    EXPECT_EQ(ApplyTypeDefaults(m_session, 0, &m_target), 1);
    EXPECT_EQ(m_session.job.configured->outputType, 2u);
    m_session.job.configured.reset();
    // Asking for type 2 directly returns 0 although the job is configured, so a zero result does
    // not mean that the job was left alone.
    EXPECT_EQ(ApplyTypeDefaults(m_session, 2, &m_target), 0);
    EXPECT_TRUE(m_session.job.configured.has_value());
    m_session.job.configured.reset();
    // A missing target is refused before the job is touched.
    EXPECT_EQ(ApplyTypeDefaults(m_session, 7, nullptr), 0);
    EXPECT_FALSE(m_session.job.configured.has_value());
}

TEST_F(TypeDefaultsTest, PreconditionsAndTheirMessages)
{
    struct Case {
        uint32_t type;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*breakIt)(FakeSession&);
        int messageId; // 0: no message of ours
    };
    // Each row breaks one condition, so the refusal has a single cause. Rows with message 0 must
    // be refused without any message from the defaults themselves.
    const Case cases[] = {
        {3, [](FakeSession& s) { s.encoderUsable = false; }, kStrEncoderLibraryMissing},
        {6, [](FakeSession& s) { s.encoderUsable = false; }, kStrEncoderLibraryMissing},
        {7, [](FakeSession& s) { s.codecInstalled = false; }, kStrScreenCodecMissing},
        {12, [](FakeSession& s) { s.codecInstalled = false; }, kStrScreenCodecMissing},
        {7, [](FakeSession& s) { s.movieAvailable = false; }, 0},
        {12, [](FakeSession& s) { s.hasJob = false; }, 0},
        {14, [](FakeSession& s) { s.hasJob = false; }, 0},
        {5, [](FakeSession& s) { s.hasFrameExport = false; }, 0},
        {8, [](FakeSession& s) { s.lengthFits = false; }, kStrPlayerTooLong},
    };
    for (const Case& c : cases) {
        // A new session for each row keeps one broken condition from leaking into the next.
        FakeSession session;
        c.breakIt(session);
        ScriptedPrompt prompt;
        // Each row gets its own prompt, so the number of questions counts for that row alone.
        SetUserPrompt(&prompt);
        EXPECT_EQ(ApplyTypeDefaults(session, c.type, &m_target), 0) << c.type;
        EXPECT_FALSE(session.job.configured.has_value()) << c.type;
        if (c.messageId == 0) {
            EXPECT_TRUE(prompt.Questions().empty()) << c.type;
        } else {
            ASSERT_EQ(prompt.Questions().size(), 1u) << c.type;
            // This message carries the limit as a number and has to be formatted; the others are
            // compared as loaded.
            if (c.messageId == kStrPlayerTooLong)
                EXPECT_EQ(prompt.Questions()[0].text, FormatResourceString(kStrPlayerTooLong, 16000));
            else
                EXPECT_EQ(prompt.Questions()[0].text, LoadResourceString(c.messageId));
        }
    }
    // The prompts of the loop are gone by now, so the fixture's own prompt is installed again.
    SetUserPrompt(&m_prompt);
}

TEST_F(TypeDefaultsTest, Mpeg4RateAndSize)
{
    // Rates are rounded to the nearest whole number and held between 1 and 30: 29.97 becomes 30,
    // 12.4 becomes 12, 60 is cut to 30, and 0.3 would round to 0 but is raised to 1.
    const std::pair<double, uint32_t> rates[] = {{60.0, 30}, {0.3, 1}, {29.97, 30}, {12.4, 12}};
    for (auto [rate, expected] : rates) {
        m_session.job.geometry.frameRate = rate;
        ASSERT_EQ(Apply(12), 1);
        EXPECT_EQ(m_target.output.format.videoFrameRate.rate, expected) << rate;
    }
    EXPECT_EQ(m_target.output.format.sizeMode, 0) << "no size of its own: the project's";
    // A listed size gives way to the player's.
    m_session.own.output.format.sizeMode = 3;
    ASSERT_EQ(Apply(12), 1);
    EXPECT_EQ(m_target.output.format.sizeMode, 2);
    EXPECT_EQ(m_target.output.format.customWidth, 320);
    // The variant decides the player's size: the width was 320 before, and variant 3 gives 480 by
    // 320.
    m_session.own.output.format.mpeg4Variant = 3;
    ASSERT_EQ(Apply(12), 1);
    EXPECT_EQ(m_target.output.format.customWidth, 480);
    EXPECT_EQ(m_target.output.format.customHeight, 320);
    EXPECT_EQ(m_target.output.pcmFormat, MakePcmFormat(2, 44100, 16));
    // One call for each successful Apply: four in the loop over the rates and two for the sizes.
    EXPECT_EQ(m_session.movieJobSettings, 6);
}

TEST_F(TypeDefaultsTest, PlayerStreamRoundsTheCustomSizeUp)
{
    // Both sides go up to the next multiple of four: 321 becomes 324 and 241 becomes 244.
    m_session.own.output.format.customWidth = 321;
    m_session.own.output.format.customHeight = 241;
    ASSERT_EQ(Apply(9), 1);
    EXPECT_EQ(m_target.output.format.customWidth, 324);
    EXPECT_EQ(m_target.output.format.customHeight, 244);
    EXPECT_EQ(m_target.output.format.outputType, 9u);
    EXPECT_EQ(m_target.output.format.videoFrameRate.rate, 25u);

    // Even without audio the target gets a valid format, a small one of one channel, 11025 samples
    // per second and 8 bits.
    m_session.noAudio = true;
    ASSERT_EQ(Apply(9), 1);
    EXPECT_EQ(m_target.output.pcmFormat, MakePcmFormat(1, 11025, 8));
}

TEST_F(TypeDefaultsTest, PlayerAudioChoices)
{
    PlayerPageSettings& page = m_session.own.playerPage;
    // The list number selects which row field counts: list 2 reads type8AudioRow2 as a compressed
    // choice, while list 0 reads type8AudioRow0 as a PCM choice.
    page.type8AudioList = 2;
    page.type8AudioRow2 = 12;
    ASSERT_EQ(Apply(8), 1);
    EXPECT_EQ(m_target.output.pcmFormat, MakeCompressedAudioFormat(GetCompressedAudioChoice(12)));
    EXPECT_EQ(m_target.output.pcmFormat.size(), 30u);
    EXPECT_EQ(m_target.output.format.videoCodecKeyFrameRate, 10000);

    page.type8AudioList = 0;
    page.type8AudioRow0 = 9;
    ASSERT_EQ(Apply(8), 1);
    EXPECT_EQ(m_target.output.pcmFormat, MakePcmFormatFromFirstList(9));

    // Without sound: the first compressed choice, and the lists point at it.
    m_session.hasAudio = false;
    // The page still asks for list 0, row 9, but a timeline without sound overrides it. The
    // target's page is changed to match the format used, and audio stays included.
    ASSERT_EQ(Apply(8), 1);
    EXPECT_EQ(m_target.output.pcmFormat, MakeCompressedAudioFormat(GetCompressedAudioChoice(0)));
    EXPECT_EQ(m_target.playerPage.type8AudioList, 2);
    EXPECT_EQ(m_target.playerPage.type8AudioRow2, 0);
    EXPECT_EQ(m_target.output.format.includeAudio, 1);
}

TEST_F(TypeDefaultsTest, ScreenCodecRateAndPasses)
{
    // With a rate of zero in the settings the job's own rate is used, rounded to a whole number:
    // 7.5 becomes 8. This is the job's frameRate, not the one in its geometry that type 12 reads.
    m_session.job.frameRate = 7.5;
    m_session.own.screenCodec.screenFrameRate.rate = 0;
    ASSERT_EQ(Apply(6), 1);
    EXPECT_EQ(m_target.screenCodec.screenFrameRate.rate, 8u);
    EXPECT_EQ(m_target.output.format.videoFrameRate.rate, 8u);
    EXPECT_TRUE(m_session.flags.withAudio);
    EXPECT_TRUE(m_session.flags.screenCodec);
    EXPECT_EQ(m_target.output.format.includeAudio, 1);

    // Choice 4 means no sound, which has to reach both the recompression flags and the target's
    // includeAudio.
    m_session.own.screenCodec.screenAudioChoice = 4;
    ASSERT_EQ(Apply(6), 1);
    EXPECT_FALSE(m_session.flags.withAudio);
    EXPECT_EQ(m_target.output.format.includeAudio, 0);
}

TEST_F(TypeDefaultsTest, EncoderAudioAndTexts)
{
    m_session.own.output.pcmFormat = DefaultPcmFormat();
    m_session.own.encoderDll.encoderAudioChoice = 3;
    // The title is stored with the output format and must arrive as the first of the three encoder
    // texts.
    SetFolderLocation("My title", PropertyName::kTitle, &m_session.own.output.format);
    ASSERT_EQ(Apply(3), 1);
    ASSERT_EQ(m_session.job.audioFormats.size(), 1u);
    // The job is offered a format with one channel while the target gets two, so both are checked.
    EXPECT_EQ(WaveChannels(m_session.job.audioFormats[0]), 1);
    EXPECT_EQ(m_target.output.pcmFormat, MakePcmFormat(2, 22050, 16));
    EXPECT_EQ(m_session.encoderTexts[0], "My title");
}

TEST_F(TypeDefaultsTest, MovieTakesItsAudioSettings)
{
    m_session.own.output.pcmFormat = MakePcmFormat(2, 48000, 16);
    m_session.own.quickTime.qtChannels = 1;
    // Sample rate and frame rate are 16.16 fixed point with the whole part in the upper 16 bits,
    // so 15 << 16 is read back as 15.
    m_session.own.quickTime.qtSampleRate = 22050u << 16;
    m_session.own.quickTime.qtSampleBits = 16;
    m_session.own.quickTime.qtFrameRate = 15 << 16;
    // Zero is not passed on for these two: the key frame rate becomes 150 and the temporal quality
    // 1.
    m_session.own.quickTime.keyFrameRate = 0;
    m_session.own.quickTime.temporalQuality = 0;
    m_session.own.quickTime.spatialQuality = 0;
    m_session.job.acceptsAudio = false; // refused, and not short of the movie's settings
    ASSERT_EQ(Apply(7), 1);
    // When the job refuses the movie's audio format, only the channel count is taken from the
    // movie settings; 48000 and 16 bits stay from the own format.
    EXPECT_EQ(m_target.output.pcmFormat, MakePcmFormat(1, 48000, 16));
    EXPECT_EQ(m_target.output.format.videoFrameRate.rate, 15u);
    EXPECT_EQ(m_target.quickTime.keyFrameRate, 150);
    EXPECT_EQ(m_target.quickTime.temporalQuality, 1u);

    m_session.job.acceptsAudio = true;
    ASSERT_EQ(Apply(7), 1);
    // Once the job accepts it, the movie's sample rate applies too, so 48000 gives way to 22050.
    EXPECT_EQ(m_target.output.pcmFormat, MakePcmFormat(1, 22050, 16));
}

} // namespace
