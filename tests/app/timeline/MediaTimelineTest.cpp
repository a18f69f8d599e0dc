// The private timeline of a recording opened from outside: which parts land on which
// streams, the markers, and the end cut one frame before the last marker.
#include <gtest/gtest.h>

#include "app/media/MediaTimeline.h"
#include "document/media/RecordingFileWriter.h"
#include "model/timeline/RendererSurface.h"
#include "model/items/StreamType.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/TimeUnits.h"

namespace {

struct RecordingFixture {
    RecordingFixture() { InstallTimelineRendererFactory(); }
    ~RecordingFixture() { SetRendererFactory(nullptr); }

    // A 2 s screen video at 25 frames per second (with sound when asked), a separate
    // sound file, and the recording file naming them with markers.
    wxString Make(bool screenHasSound, std::vector<RecordingEntry> markers)
    {
        testmedia::ClipSpec screen;
        screen.frameCount = 50;
        screen.codec = testmedia::Codec::Png;
        screen.audioRate = screenHasSound ? 44100 : 0;
        EXPECT_EQ(testmedia::WriteClip(dir / "screen.mkv", screen), "");
        testmedia::ClipSpec sound;
        sound.frameCount = 0;
        sound.audioRate = 44100;
        sound.audioSeconds = 2.0;
        EXPECT_EQ(testmedia::WriteClip(dir / "voice.wav", sound), "");
        RecordingContent content;
        content.parts[0] = wxString::FromUTF8((dir / "screen.mkv").string());
        content.parts[2] = wxString::FromUTF8((dir / "voice.wav").string());
        content.infoText = "Demo";
        content.infoMode = 1;
        content.markers = std::move(markers);
        const wxString path = wxString::FromUTF8((dir / "demo.fwrec").string());
        EXPECT_EQ(RecordingFileWriter::Write(path, content), S_OK);
        return path;
    }
    TempDir dir;
};

} // namespace

TEST(MediaTimelineTest, ARecordingGivesItsPartsMarkersAndTheEndCutBeforeTheLastMarker)
{
    RecordingFixture recording;
    const wxString path = recording.Make(true, {{500, "intro"}, {1500, "end"}});
    TimelineModel model(true);
    MediaTimelineContent content;
    ASSERT_TRUE(BuildMediaTimeline(model, path, &content));

    // Cut one frame before the last marker (the reflow puts cuts on frame boundaries).
    EXPECT_NEAR(static_cast<double>(model.GetStreamLength(StreamMainVideo)), 1460.0 * Ms, 40.0 * Ms);
    EXPECT_GT(model.GetStreamLength(StreamMainAudio), 0) << "the screen video's sound";
    EXPECT_EQ(model.GetStreamLength(StreamSecondAudio), 0) << "the separate sound only without other sound";
    ASSERT_EQ(model.GetMarkerCount(), 1) << "only markers within the timeline";
    EXPECT_EQ(model.GetMarkerAt(0)->name, "intro");
    EXPECT_TRUE(content.hasContent);
    EXPECT_EQ(content.mediaFiles, std::vector<wxString>{"Demo"});
}

TEST(MediaTimelineTest, ASilentScreenTakesTheSeparateSoundAndAnEarlyMarkerCutsNothing)
{
    RecordingFixture recording;
    // The last marker lies within the first frame: its end mark is below 0.
    const wxString path = recording.Make(false, {{20, "start"}});
    TimelineModel model(true);
    MediaTimelineContent content;
    ASSERT_TRUE(BuildMediaTimeline(model, path, &content));

    EXPECT_EQ(model.GetStreamLength(StreamMainVideo), 2000 * Ms) << "nothing cut";
    EXPECT_EQ(model.GetStreamLength(StreamMainAudio), 0);
    EXPECT_GT(model.GetStreamLength(StreamSecondAudio), 0);
    EXPECT_EQ(model.GetMarkerCount(), 1);
}
