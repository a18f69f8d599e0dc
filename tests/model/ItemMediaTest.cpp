// The audio media object of an item on real decoded sound, and how the model builds
// and rebuilds it from the item's segments.
#include "MediaTestFiles.h"
#include "ModelFixtures.h"
#include "RendererFixture.h"

#include "model/items/StreamType.h"

#include "model/media/AudioMediaObject.h"
#include "model/media/MediaSourceCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The largest 16-bit sample value. GetLevel answers on this scale, so a tone at half amplitude
// reads about 16383.
constexpr int FullScale = 32767;

// Two seconds: the first at half amplitude, then silence; read once per test run.
std::shared_ptr<const LevelEnvelope> ToneThenSilence()
{
    // 200 peaks over two seconds are 10 ms each, so the first 100 cover the first second.
    std::vector<float> peaks(200, 0.0f);
    std::fill(peaks.begin(), peaks.begin() + 100, 0.5f);
    return std::make_shared<const LevelEnvelope>(LevelEnvelope::FromPeaks(peaks));
}

// Gives an object whose source 0 already has its levels, so the tests get exact values without a
// sound file. BeginRebuild comes after the length and levels are set, and the edits of the test
// follow it.
AudioMediaObject ObjectOver(std::shared_ptr<const LevelEnvelope> levels, int64_t length)
{
    AudioMediaObject media(wxT("unused"), 0);
    media.mediaLength = length;
    media.SetSourceLevels(0, std::move(levels));
    media.BeginRebuild();
    return media;
}

TEST(AudioMediaObject, MeasuresTheLevelOfDecodedSound)
{
    TempDir folder;
    const auto loud = WriteToneClip(folder, "loud.wav", 1.0, 0.5);
    const auto quiet = WriteToneClip(folder, "quiet.wav", 1.0, 0.125);

    AudioMediaObject media(PathText(loud), 0);
    media.mediaLength = Sec;
    // The tolerance of 3 percent of full scale, about 983, leaves room for decoding and for a tone
    // whose measured peak isn't exactly its nominal amplitude.
    EXPECT_NEAR(media.GetLevel(0, Sec), 0.5 * FullScale, 0.03 * FullScale);
    EXPECT_EQ(media.GetLevel(2 * Sec, 3 * Sec), 0); // past the sound

    // A media segment from a quieter file replaces the second half.
    media.BeginRebuild();
    // The first two times are where the segment is played, the next two where it is read in the
    // quiet file: 0.5 to 1 s plays that file's 0 to 0.5 s.
    media.InsertMediaSegment(Sec / 2, Sec, 0, Sec / 2, PathText(quiet), 0);
    // Measuring starts a tenth of a second after the join, so the loud first half can't raise the
    // result. The expected level is about 4096, against 16383 before the join.
    EXPECT_NEAR(media.GetLevel(Sec / 2 + Sec / 10, Sec), 0.125 * FullScale, 0.02 * FullScale);
    EXPECT_NEAR(media.GetLevel(0, Sec / 2), 0.5 * FullScale, 0.03 * FullScale);
}

TEST(AudioMediaObject, CutsRampsAndSegmentsShapeWhatIsPlayed)
{
    auto levels = ToneThenSilence();
    AudioMediaObject media = ObjectOver(levels, 2 * Sec);

    media.Cut(0, Sec / 2); // half of the tone goes
    // 2 s less the 0.5 s cut leaves 1.5 s. Later sound moves forward: the tone now fills 0 to 0.5
    // s and silence the rest.
    EXPECT_EQ(media.PlayedLength(), Sec + Sec / 2);
    EXPECT_EQ(media.GetLevel(Sec / 2, Sec), 0); // silence moved up
    EXPECT_NEAR(media.GetLevel(0, Sec / 2), FullScale / 2, 1);

    // Equal start and end levels make a constant gain of 0.5 over the remaining tone, taking it
    // from about 16383 to 8191. The tolerance of 1 allows for rounding to whole levels.
    media.LevelRamp(0, Sec / 2, 0.5, 0.5);
    EXPECT_NEAR(media.GetLevel(0, Sec / 2), FullScale / 4, 1);

    // position and end go in as the range to search and come back as the bounds of the loudest
    // block. The whole tone is equally loud here, so the result also shows that the first of equal
    // blocks wins.
    int64_t position = 0, end = Sec + Sec / 2;
    int value = 0;
    media.FindPeak(&position, &end, &value);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(end, LevelEnvelope::BlockUnits);
    EXPECT_NEAR(value, FullScale / 4, 1);

    // The overall level multiplies with the ramp instead of replacing it: 0.5 amplitude x 0.5 ramp
    // x 2.0 is back at 0.5, about 16383.
    media.SetLevel(2.0);
    EXPECT_NEAR(media.GetLevel(0, Sec / 2), FullScale / 2, 1);
}

TEST(ItemMedia, RebuildFromSegmentsMultipliesFlatRampsIntoOne)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int id = AddItem(model, StreamAudio, 10 * Sec, 20 * Sec);
    TimelineItem& item = ItemOf(model, id);
    item.hasAudio = 1;
    // This ramp and the flat one after it cover the same span, so they become one call: 0.5 to 1.0
    // times 0.5 gives 0.25 to 0.50. The third ramp changes over its span and is therefore sent
    // separately.
    item.segments.push_back(std::make_unique<LevelRampSegment>(Sec, 2 * Sec, 0.5f, 1.0f));
    item.segments.push_back(std::make_unique<LevelRampSegment>(Sec, 2 * Sec, 0.5f, 0.5f));
    item.segments.push_back(std::make_unique<LevelRampSegment>(Sec, 2 * Sec, 0.5f, 0.25f)); // not flat: own ramp
    item.segments.push_back(std::make_unique<CutSegment>(3 * Sec, 4 * Sec));
    item.segments.push_back(std::make_unique<MediaSegment>(5 * Sec, 6 * Sec, wxT("other.wav"), 2 * Sec, 3 * Sec));
    auto media = std::make_shared<LoggingMedia>();
    item.media = media;

    EXPECT_TRUE(model.ApplySegmentsToMedia(id));
    // The log writes times in milliseconds, so Sec reads as 1000. It also fixes the order of the
    // calls; for the media segment the played span comes first, then the span in its source.
    EXPECT_EQ(media->log, (std::vector<std::string>{"ramp 1000..2000 0.25->0.50", "ramp 1000..2000 0.50->0.25",
                                                   "cut 3000..4000", "segment 5000..6000 2000..3000"}));
}

TEST(ItemMedia, EnsureCreatesMediaOnlyForItemsWithSound)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int silent = AddItem(model, StreamMainVideo, 0, Sec);
    // S_FALSE means that no object was made and nothing went wrong. An id that isn't in the model
    // is an error instead, as the check with 99 shows.
    EXPECT_EQ(model.EnsureItemMedia(silent, 0), S_FALSE);
    EXPECT_EQ(ItemOf(model, silent).media, nullptr);
    EXPECT_EQ(model.EnsureItemMedia(99, 0), E_FAIL);

    const int withSegment = AddItem(model, StreamAudio, 0, 4 * Sec);
    TimelineItem& item = ItemOf(model, withSegment);
    item.mediaDuration = 4 * Sec;
    // No file exists at this path. The object must still be created, with the path listed among
    // its extra media.
    item.segments.push_back(std::make_unique<MediaSegment>(Sec, 2 * Sec, wxT("/no/such/segment.wav"), 0, Sec));
    fixture.renderer->mediaParameterOption = 1;
    EXPECT_EQ(model.EnsureItemMedia(withSegment, 0), S_OK);
    ASSERT_NE(item.media, nullptr);
    EXPECT_EQ(item.media->extraMediaPaths, std::vector<wxString>{wxT("/no/such/segment.wav")});
    EXPECT_EQ(item.media->mediaLength, 4 * Sec);
    EXPECT_EQ(item.media->parameterValues[0], 4'204'676);
    // A newly created object doesn't yet count as up to date, even though its length and paths are
    // filled in.
    EXPECT_FALSE(item.media->IsUpToDate());
    EXPECT_EQ(model.EnsureItemMedia(withSegment, 0), S_FALSE); // already has one
    EXPECT_GE(g_mediaSourceCache.Register(wxT("/no/such/segment.wav")), 0);
}

TEST(ItemMedia, SplitGivesEachPartItsOwnMediaObject)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int first = AddItem(model, StreamAudio, 0, 10 * Sec);
    ItemOf(model, first).hasAudio = 1;
    ItemOf(model, first).mediaDuration = 10 * Sec;
    // The option is set on the first part's object so that the checks below can tell whether the
    // split hands it on to the second.
    ItemOf(model, first).media = std::make_shared<AudioMediaObject>(wxT("/m/tone.wav"), AudioMediaObject::OptionSourceTimes);

    int second = -1;
    // The result 1 is success here, not an HRESULT, and the id of the new second part comes back
    // through the first argument.
    ASSERT_EQ(model.SplitItem(&second, first, 4 * Sec), 1);
    const auto* firstMedia = dynamic_cast<const AudioMediaObject*>(ItemOf(model, first).media.get());
    const auto* secondMedia = dynamic_cast<const AudioMediaObject*>(ItemOf(model, second).media.get());
    ASSERT_NE(firstMedia, nullptr);
    ASSERT_NE(secondMedia, nullptr);
    EXPECT_NE(firstMedia, secondMedia);
    EXPECT_EQ(firstMedia->GetItemId(), first); // the first part's queries still read its own state
    EXPECT_EQ(secondMedia->GetItemId(), second);
    EXPECT_TRUE(secondMedia->TakesSourceTimesUnchanged());
    // The media length describes the source, not the part, so it stays 10 s although the second
    // part plays only the last 6 s.
    EXPECT_EQ(secondMedia->mediaLength, 10 * Sec);
}

TEST(ItemMedia, CutOfAudioItemsLeavesTheItemsAsTheyWere)
{
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    const int stream1 = AddItem(model, StreamMainAudio, 0, 10 * Sec);
    const int stream7 = AddItem(model, StreamSecondAudio, 0, 10 * Sec);
    const int stream2 = AddItem(model, StreamAudio, 0, 10 * Sec);
    // Runs from -5 s to 2 s, so it touches the start of the cut without overlapping it. Its stream
    // is in the mask, which leaves the end time as the reason it is skipped.
    const int endsAtCut = AddItem(model, StreamMainAudio, -5 * Sec, 2 * Sec);
    std::vector<std::shared_ptr<LoggingMedia>> media;
    // The order of this list gives the indexes into media used by the checks below.
    for (int id : {stream1, stream7, stream2, endsAtCut}) {
        media.push_back(std::make_shared<LoggingMedia>());
        ItemOf(model, id).media = media.back();
    }
    // The mask 0x5 selects the main and second audio streams but not StreamAudio.
    EXPECT_EQ(model.ApplyCutToAudioItems(0x5, 2 * Sec, 3 * Sec, 0), 0);
    EXPECT_EQ(media[0]->log, std::vector<std::string>{"cut 2000..3000"});
    EXPECT_EQ(media[1]->log, std::vector<std::string>{"cut 2000..3000"});
    EXPECT_TRUE(media[2]->log.empty()); // stream 2 is not in the mask
    EXPECT_TRUE(media[3]->log.empty()); // ends where the cut starts
    // The cut goes to the media objects alone: the item keeps its end and gets no CutSegment.
    EXPECT_EQ(ItemOf(model, stream1).end, 10 * Sec);
    EXPECT_TRUE(ItemOf(model, stream1).segments.empty());
}

} // namespace
