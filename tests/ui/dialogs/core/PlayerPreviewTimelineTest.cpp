/*
 * Builds small preview timelines from a real project and renders a picture from each, telling by
 * its colour which video was taken. PreviewProject writes two solid clips to a temporary folder
 * and lays them on a TimelineModel; BuildPreviewTimeline then fills a separate model for one pass,
 * and CapturePreviewPicture draws from that. The template decides whether the second video belongs
 * to the first pass.
 */
#include <gtest/gtest.h>

#include "model/overlays/CaptionRecord.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "ui/dialogs/core/PlayerPreviewTimeline.h"

namespace {

// Opaque ARGB values: red has its D0 in the second byte, blue in the last, so a picture of the
// wrong clip or with swapped channels fails the colour check.
constexpr uint32_t kRed = 0xFFD02020;
constexpr uint32_t kBlue = 0xFF2020D0;

// A project of a red main video and, a second later, a blue second video.
struct PreviewProject {
    PreviewProject()
    {
        project.SetRenderer(std::make_unique<TimelineRenderer>(&project, true, false));
        project.SetFrameSize(64, 48);
        project.SetFrameRate(25.0);
        Add(StreamMainVideo, "main.mkv", kRed, 0);
        Add(StreamSecondVideo, "second.mkv", kBlue, UnitsPerSecond);
        CaptionRecord caption;
        caption.text = "Hello";
        caption.lines = {"Hello"};
        project.AddCaption(caption);
    }
    // Writes a one-second clip, 25 frames at 25 a second, and puts it on the timeline at start.
    // ASSERT_EQ returns from the function it stands in and needs that to be void; on a failed
    // write the item is not inserted, and the constructor carries on. An empty text from WriteClip
    // means success.
    void Add(int stream, const char* name, uint32_t colour, int64_t start)
    {
        testmedia::ClipSpec spec;
        spec.frameCount = 25;
        spec.codec = testmedia::Codec::Ffv1;
        spec.pattern = testmedia::Pattern::Solid;
        spec.colour = colour;
        ASSERT_EQ(testmedia::WriteClip(dir / name, spec), "");
        auto item = std::make_unique<TimelineItem>();
        item->stream = stream;
        item->start = start;
        item->end = start + UnitsPerSecond;
        item->mediaOut = UnitsPerSecond;
        item->path = wxString::FromUTF8((dir / name).string());
        item->width = 64;
        item->height = 48;
        item->frameRate = 25.0;
        project.InsertItem(std::move(item));
    }
    // Members are destroyed in reverse order, so the model goes before the folder that holds its
    // clips.
    TempDir dir;
    TimelineModel project{false};
};

uint32_t Centre(const RgbFrame& frame) { return frame.Pixel(frame.Width() / 2, frame.Height() / 2); }

TEST(PlayerPreviewTimelineTest, EachPassPicturesItsOwnVideoAndLeavesTheProjectAlone)
{
    PreviewProject project;
    const size_t projectItems = project.project.GetItemMap().size();
    PlayerLayoutTemplate layoutTemplate;
    layoutTemplate.besideVideo = true;
    std::unique_ptr<TimelineModel> preview;

    BuildPreviewTimeline(preview, project.project, layoutTemplate, PreviewPass::Video);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetItemCount(StreamMainVideo), 1);
    EXPECT_EQ(preview->GetItemCount(StreamSecondVideo), 0) << "shown beside, not in the video area";
    EXPECT_EQ(preview->GetCaptionCount(), 1);
    RgbFrame picture;
    ASSERT_TRUE(CapturePreviewPicture(*preview, picture));
    EXPECT_EQ(picture.Width(), 64);
    EXPECT_TRUE(testmedia::ColourNear(Centre(picture), kRed, 12)) << std::hex << Centre(picture);

    // The second pass takes the second video alone, moved to the start.
    BuildPreviewTimeline(preview, project.project, layoutTemplate, PreviewPass::Second);
    // The second video now sits on the main stream, and the caption is gone although the same
    // pointer held a timeline with it before.
    EXPECT_EQ(preview->GetItemCount(StreamMainVideo), 1);
    EXPECT_EQ(preview->GetCaptionCount(), 0);
    // These start at -1 so that a 0 has to come from the call. In the project the item starts at
    // UnitsPerSecond, so 0 shows that it was moved.
    int64_t start = -1, end = -1;
    preview->GetNthItemTimes(StreamMainVideo, 0, &start, &end);
    EXPECT_EQ(start, 0);
    ASSERT_TRUE(CapturePreviewPicture(*preview, picture));
    EXPECT_TRUE(testmedia::ColourNear(Centre(picture), kBlue, 12)) << std::hex << Centre(picture);

    EXPECT_EQ(project.project.GetItemMap().size(), projectItems);
    EXPECT_EQ(project.project.GetCaptionCount(), 1);
}

TEST(PlayerPreviewTimelineTest, AStreamedSecondVideoJoinsTheFirstPassAndAnEmptyProjectGivesNoPicture)
{
    PreviewProject project;
    PlayerLayoutTemplate streamed;
    streamed.secondStream = true;
    std::unique_ptr<TimelineModel> preview;
    BuildPreviewTimeline(preview, project.project, streamed, PreviewPass::Video);
    EXPECT_EQ(preview->GetItemCount(StreamSecondVideo), 1);

    TimelineModel empty{false};
    // The pointer still holds the streamed second video from the build above, so a pass over an
    // empty project has to leave nothing of it to draw.
    BuildPreviewTimeline(preview, empty, streamed, PreviewPass::Second);
    RgbFrame picture;
    EXPECT_FALSE(CapturePreviewPicture(*preview, picture));
    EXPECT_TRUE(picture.Empty());
}

} // namespace
