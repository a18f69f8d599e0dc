/*
 * Checks what the renderer reports about size, frame rate, bit depth and audio format, without
 * rendering a picture. Most tests fill a timeline model with items whose fields are set by hand
 * and compare a probe's out parameters with those fields, so the answer need not agree with any
 * media file. Where a probe does read the media, the clip's real size differs from the item's
 * fields or no model exists, which shows where the answer came from. Out variables are reused
 * between calls, so a later check can also show that an old value was replaced.
 */
#include <gtest/gtest.h>

#include "model/items/ItemFlags.h"
#include "model/items/StreamType.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

// Puts one item on the stream and returns a reference into the model, so a test can go on changing
// it. The height is stored with its sign, and a negative one stands for a bottom-up picture. With
// the default empty path the item has no media, and a probe can answer only from these fields.
TimelineItem& AddVideo(TimelineModel& model, int stream, int64_t start, int64_t end, int width, int height,
                       double rate, const wxString& path = {})
{
    TimelineItem& item = ItemOf(model, AddItem(model, stream, start, end, path));
    item.width = width;
    item.height = height;
    item.frameRate = rate;
    return item;
}

TEST(RendererProbes, EmptyProjectGivesZerosAndTheFrameSizeWins)
{
    RenderedModel project;
    // Starting at -1 makes the zeros below prove that the probe wrote each value.
    int width = -1, height = -1, bits = -1;
    double rate = -1.0;
    EXPECT_EQ(project.renderer->GetLargestClipSize(StreamMainVideo, &width, &height, &rate, &bits, false), S_OK);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(rate, 0.0);
    EXPECT_EQ(bits, 0);
    // The rate and bit depth pointers may be null when a caller wants only the size.
    EXPECT_EQ(project.renderer->GetLargestClipSize(StreamMainVideo, &width, &height, nullptr, nullptr, false), S_OK);

    // There is still no clip, so the size reported next can come only from the frame size set
    // here.
    project.renderer->SetFrameSize({800, 600}, false);
    EXPECT_EQ(project.renderer->GetVideoSize(&width, &height, &rate, &bits), S_OK);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);

    // A renderer without a model fails the probe, while a model without items succeeds with zeros.
    // Callers can tell the two apart by the result code.
    TimelineRenderer modelLess(nullptr, true, false);
    EXPECT_EQ(modelLess.GetLargestClipSize(StreamMainVideo, &width, &height, &rate, &bits, false), E_FAIL);
}

TEST(RendererProbes, LargestClipTakesEachMaximumAndFallsBackToTheSecondVideo)
{
    RenderedModel project;
    AddVideo(project.model, StreamSecondVideo, 0, Sec, 1024, 768, 60.0);
    int width = 0, height = 0, bits = 0;
    double rate = 0.0;
    // No main video: the second video answers.
    EXPECT_EQ(project.renderer->GetVideoSize(&width, &height, &rate, &bits), S_OK);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);

    AddVideo(project.model, StreamMainVideo, 0, Sec, 640, 480, 25.0);
    // Each maximum is taken on its own: the width 640 comes from the first clip, the height 600
    // (the size of -600) and the rate 30 from this one. The result, 640 by 600, is the size of
    // neither clip. The 1024 by 768 second video no longer counts once a main video exists.
    AddVideo(project.model, StreamMainVideo, Sec, 2 * Sec, 320, -600, 30.0);
    EXPECT_EQ(project.renderer->GetVideoSize(&width, &height, &rate, &bits), S_OK);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(rate, 30.0);
    EXPECT_EQ(bits, 32);

    // The second video's probe counts a bottom-up height by its size.
    AddVideo(project.model, StreamSecondVideo, Sec, 2 * Sec, 200, -900, 25.0);
    // Over the two second video clips this gives max(1024, 200), max(768, 900) and max(60, 25).
    // The larger main video rate or size plays no part.
    EXPECT_EQ(project.renderer->ProbeVideoFormat(&width, &height, &rate, nullptr), S_OK);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 900);
    EXPECT_EQ(rate, 60.0);
}

TEST(RendererProbes, CroppedSizeComesFromTheMediaOfAsIsItems)
{
    RenderedModel project;
    // The item claims 640 by 480 while its media is 96 by 64, so the width alone tells which of
    // the two answered.
    TimelineItem& item = AddVideo(project.model, StreamMainVideo, 0, Sec, 640, 480, 25.0, SolidClip(kRed, 96, 64));
    int width = 0, height = 0;
    double rate = 0.0;
    EXPECT_EQ(project.renderer->GetVideoSizeCropped(&width, &height, &rate, nullptr, true), S_OK);
    EXPECT_EQ(width, 640); // not an as-is item
    item.flags = ItemFlagAsIs;
    EXPECT_EQ(project.renderer->GetVideoSizeCropped(&width, &height, &rate, nullptr, true), S_OK);
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 64);
    // The item is still flagged as-is here; passing false as the last argument is enough to go
    // back to the item's own size.
    EXPECT_EQ(project.renderer->GetVideoSizeCropped(&width, &height, &rate, nullptr, false), S_OK);
    EXPECT_EQ(width, 640);
}

TEST(RendererProbes, ModelLessProbeReadsTheSecondVideoMedia)
{
    TimelineRenderer renderer(nullptr, true, false);
    ASSERT_EQ(renderer.AddSecondVideoSource(SolidClip(kRed, 64, 48), 0, Sec, 0, Sec, false, false), S_OK);
    // The larger clip comes second, so a probe that stopped at the first source would report 64 by
    // 48. No model exists, so size and rate have to come from the files.
    ASSERT_EQ(renderer.AddSecondVideoSource(SolidClip(kBlue, 96, 64), Sec, 2 * Sec, 0, Sec, false, false), S_OK);
    int width = 0, height = 0, bits = 0;
    double rate = 0.0;
    EXPECT_EQ(renderer.ProbeVideoFormat(&width, &height, &rate, &bits), S_OK);
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 64);
    EXPECT_EQ(rate, 25.0);
    // This call leaves its answer in the renderer's cached fields instead of out parameters.
    EXPECT_EQ(renderer.GetCachedVideoFormat(true), S_OK);
    EXPECT_EQ(renderer.cachedWidth, 96);
}

TEST(RendererProbes, SizeAtTimeNeedsAPositiveSize)
{
    RenderedModel project;
    AddVideo(project.model, StreamMainVideo, 0, Sec, 640, 480, 25.0);
    AddVideo(project.model, StreamMainVideo, Sec, 2 * Sec, 320, -240, 25.0);
    int width = 0, height = 0;
    EXPECT_EQ(project.renderer->GetVideoSizeAtTime(500 * Ms, &width, &height), S_OK);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    // A bottom-up clip has no size here, and the timeline has no source to ask instead.
    EXPECT_EQ(project.renderer->GetVideoSizeAtTime(1500 * Ms, &width, &height), E_FAIL);
    // The failed call clears the outputs, so the 640 by 480 of the call before does not linger.
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST(RendererProbes, ProjectAudioFormatTakesTheLargestChannelsAndRate)
{
    struct Clip {
        bool hasAudio;
        WaveFormat format;
    };
    struct Case {
        const char* what;
        std::vector<Clip> clips;
        WaveFormat expected;
    };
    // In the first case the rate 44100 comes from one clip and the two channels from the other. In
    // the second, one item has a format but no sound and the other has sound but an unset format;
    // neither counts, and the result falls back to 22050 Hz mono. A project with no items at all
    // gives an unset format instead of that fallback.
    const Case cases[] = {
        {"mono 44100 and stereo 22050",
         {{true, WaveFormat::Pcm16(44100, 1)}, {true, WaveFormat::Pcm16(22050, 2)}},
         WaveFormat::Pcm16(44100, 2)},
        {"no usable sound",
         {{false, WaveFormat::Pcm16(48000, 2)}, {true, WaveFormat::Unset()}},
         WaveFormat::Pcm16(22050, 1)},
        {"no items", {}, WaveFormat::Unset()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderedModel project;
        for (const Clip& clip : c.clips) {
            TimelineItem& item = ItemOf(project.model, AddItem(project.model, StreamMainAudio, 0, Sec));
            item.hasAudio = clip.hasAudio;
            item.audioFormat = clip.format;
        }
        WaveFormat format;
        EXPECT_EQ(project.renderer->GetProjectAudioFormat(&format), S_OK);
        EXPECT_EQ(format, c.expected);
    }
    // Two channels of 16 bits make a block of 2 * 2 = 4 bytes, and 44100 blocks a second make
    // 176400 bytes.
    EXPECT_EQ(WaveFormat::Pcm16(44100, 2).averageBytesPerSecond, 176400u);
    EXPECT_EQ(WaveFormat::Pcm16(44100, 2).blockAlign, 4);
}

TEST(RendererProbes, MediaFrameRateAndMainVideoItemComeFromTheItems)
{
    RenderedModel project;
    // An item on another stream comes first in the model. If it were counted, index 1 below would
    // find first.mp4 instead of second.mp4.
    AddVideo(project.model, StreamAudio, 0, Sec, 0, 0, 0.0, "tone.wav");
    AddVideo(project.model, StreamMainVideo, 0, Sec, 640, 480, 29.97, "first.mp4");
    AddVideo(project.model, StreamMainVideo, Sec, 3 * Sec, 320, 240, 25.0, "second.mp4");
    double rate = 0.0;
    // The path matches an item, so the item's own 29.97 is the answer. The solid clip below
    // belongs to no item, and its file is asked.
    EXPECT_EQ(project.renderer->GetMediaFrameRate("first.mp4", &rate), S_OK);
    EXPECT_DOUBLE_EQ(rate, 29.97);
    EXPECT_EQ(project.renderer->GetMediaFrameRate(SolidClip(kRed), &rate), S_OK); // read from the file
    EXPECT_DOUBLE_EQ(rate, 25.0);
    EXPECT_EQ(project.renderer->GetMediaFrameRate("first.mp4", nullptr), E_FAIL);

    int width = 0, height = 0;
    int64_t start = 0, end = 0;
    wxString path;
    EXPECT_EQ(project.renderer->GetMainVideoItem(1, &width, &height, &start, &end, &path), S_OK);
    EXPECT_EQ(path, "second.mp4");
    EXPECT_EQ(width, 320);
    EXPECT_EQ(start, Sec);
    EXPECT_EQ(end, 3 * Sec);
    // The index starts at 0 and there are two main videos, so 2 is one past the end. The path from
    // the call before is cleared on failure.
    EXPECT_EQ(project.renderer->GetMainVideoItem(2, &width, &height, &start, &end, &path), E_FAIL);
    EXPECT_TRUE(path.empty());
}

} // namespace
