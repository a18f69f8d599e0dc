/*
 * Saves still pictures from a rendered project and checks both what is drawn in them and which
 * time they are taken from. The tests build a StillProject with its own temporary folder, let its
 * renderer write an image there, read the file back through MediaProbe and sample pixels at spots
 * where only one layer can show. That covers the path from timeline items, captions and shapes to
 * an encoded file. Late times and paths that cannot be written are checked as well.
 */
#include <gtest/gtest.h>

#include "model/overlays/OverlayObjectE.h"
#include "model/items/StreamType.h"
#include "playback/compose/OverlayRenderer.h"
#include "platform/media/probe/MediaProbe.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

// A red main video of 64 × 48 for 2 s, a green second video placed at (40, 4)-(60, 19),
// a caption from 0.5 s in a 16-pixel band below the picture, and a shape outlined
// over (4, 4)-(28, 24) for the first second.
struct StillProject : RenderedModel {
    StillProject()
    {
        model.SetFrameRate(25.0);
        TimelineItem& main = ItemOf(model, AddItem(model, StreamMainVideo, 0, 2 * Sec, SolidClip(kRed)));
        main.width = 64;
        main.height = 48;
        main.frameRate = 25.0;
        const int secondId = AddItem(model, StreamSecondVideo, 0, 2 * Sec, SolidClip(kGreen, 32, 24));
        ItemOf(model, secondId).width = 32;
        ItemOf(model, secondId).height = 24;
        // The four numbers are x, y, width and height: 40 + 20 = 60 and 4 + 15 = 19 give the far
        // corner (60, 19). The 20 × 15 area has the same 4:3 shape as the 32 × 24 clip.
        renderer->MediaParamsFor(secondId).rect = {40, 4, 20, 15};

        settings.captionsEnabled = 1;
        settings.captionAreaHeight = 16;
        renderer->SetOutputType(&settings);
        renderer->captionFontSize = 12;
        CaptionRecord caption;
        caption.time = 500 * Ms;
        caption.text = wxT("WWWWWWWW");
        renderer->captions.push_back(caption);

        auto shape = std::make_unique<OverlayObjectE>();
        shape->id = 1;
        shape->SetStart(0);
        shape->SetEnd(Sec);
        shape->placement = RectF{4, 4, 24, 20};
        renderer->overlayObjects.push_back(std::move(shape));
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_EQ(renderer->Update(0), S_OK);
    }
    RendererOutputSettings settings;
    TempDir dir;
};

// Opens the saved image as if it were a medium and takes its frame at time 0. Failures are
// recorded but do not stop the caller, which still receives the frame as it stands.
RgbFrame ReadPicture(const std::filesystem::path& path)
{
    MediaProbe probe;
    RgbFrame frame;
    EXPECT_EQ(probe.Open(wxString::FromUTF8(path.string())), S_OK) << probe.ErrorText();
    EXPECT_EQ(probe.FrameAt(0, frame), S_OK);
    return frame;
}

// Scans from row top to the bottom edge and stops at the first pixel within 40 of opaque white, so
// one bright spot of a letter is enough. A top at or below the last edge gives false.
bool BandHasText(const RgbFrame& frame, int top)
{
    for (int y = top; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (testmedia::ColourNear(frame.Pixel(x, y), 0xFFFFFFFF, 40))
                return true;
    return false;
}

TEST(StillFrame, SavesWhatAProductionDrawsAtTheTime)
{
    StillProject project;
    const auto path = project.dir / "frame.png";
    // 600 ms lies after the caption's start at 500 ms and before the shape's end at 1 s, so every
    // layer is visible in one picture.
    ASSERT_EQ(project.renderer->SaveFrameAsImage(600 * Ms, wxString::FromUTF8(path.string()), true), S_OK);
    const RgbFrame frame = ReadPicture(path);
    ASSERT_EQ(frame.Width(), 64);
    // The caption band is added below the picture and does not cover it, hence 48 + 16 = 64 rows.
    ASSERT_EQ(frame.Height(), 48 + 16);
    struct Spot {
        const char* what;
        int x, y;
        uint32_t colour;
    };
    // Each spot belongs to one layer: (34, 40) is below both the green picture and the shape, (5,
    // 14) is just inside the shape's left edge at x = 4, and (16, 14) is the shape's centre, where
    // red proves that only an outline is drawn.
    const Spot spots[] = {
        {"main video", 34, 40, kRed},
        {"second video", 50, 10, kGreen},
        {"shape outline", 5, 14, OverlayRenderer::kShapeColour},
        {"inside the shape", 16, 14, kRed},
    };
    for (const Spot& spot : spots)
        EXPECT_TRUE(testmedia::ColourNear(frame.Pixel(spot.x, spot.y), spot.colour, 12))
            << spot.what << std::hex << " " << frame.Pixel(spot.x, spot.y);
    EXPECT_TRUE(BandHasText(frame, 48));

    // Before the caption and after the shape's second: neither is drawn.
    ASSERT_EQ(project.renderer->SaveFrameAsImage(0, wxString::FromUTF8(path.string()), true), S_OK);
    EXPECT_FALSE(BandHasText(ReadPicture(path), 48));
    ASSERT_EQ(project.renderer->SaveFrameAsImage(1500 * Ms, wxString::FromUTF8(path.string()), true), S_OK);
    EXPECT_TRUE(testmedia::ColourNear(ReadPicture(path).Pixel(5, 14), kRed, 12));
}

TEST(StillFrame, ATimeJustShortOfAFrameShowsThatFrameWithItsOverlays)
{
    StillProject project;
    const auto path = project.dir / "frame.png";
    // The shape ends at 1 s, a frame boundary: one unit before it is that frame already.
    ASSERT_EQ(project.renderer->SaveFrameAsImage(Sec - 1, wxString::FromUTF8(path.string()), true), S_OK);
    // The same pixel carries the outline at 600 ms. Plain red here means the time was taken as
    // frame 25, where the shape is already over, and not as frame 24.
    EXPECT_TRUE(testmedia::ColourNear(ReadPicture(path).Pixel(5, 14), kRed, 12));
}

TEST(StillFrame, TimesNearTheEndTakeTheFrameTwoBeforeIt)
{
    StillProject project;
    // A frame lasts 40 ms at 25 fps, so the last time allowed in this 2 s project is 2 s - 80 ms =
    // 1.92 s. Later times are pulled back to it, and a time just below it passes unchanged.
    const int64_t frame = Sec / 25, lastFull = 2 * Sec - 2 * frame;
    EXPECT_EQ(project.renderer->StillFrameTime(10 * Sec), lastFull);
    EXPECT_EQ(project.renderer->StillFrameTime(lastFull), lastFull);
    EXPECT_EQ(project.renderer->StillFrameTime(lastFull - 1), lastFull - 1);
    const auto path = project.dir / "end.jpg";
    ASSERT_EQ(project.renderer->SaveFrameAsImage(10 * Sec, wxString::FromUTF8(path.string()), true), S_OK);
    // The spot is clear of the second video and the shape. The tolerance is 16 instead of 12
    // because JPEG is lossy.
    EXPECT_TRUE(testmedia::ColourNear(ReadPicture(path).Pixel(10, 40), kRed, 16));

    // A timeline shorter than two frames starts at 0.
    TimelineRenderer empty(nullptr, true, false);
    EXPECT_EQ(empty.StillFrameTime(5 * Sec), 0);
}

TEST(StillFrame, UnknownExtensionsAndUnwritablePathsFail)
{
    StillProject project;
    // The extension selects the image format, so an unknown one and a missing one are both
    // refused, and no file may be left behind.
    for (const char* name : {"frame.xyz", "frame"}) {
        const auto path = project.dir / name;
        EXPECT_EQ(project.renderer->SaveFrameAsImage(0, wxString::FromUTF8(path.string()), true), E_INVALIDARG);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // The parent folder is not created first. Only failure is required here, not a particular
    // code.
    const auto missingFolder = project.dir / "no-such-folder" / "frame.png";
    EXPECT_TRUE(Failed(project.renderer->SaveFrameAsImage(0, wxString::FromUTF8(missingFolder.string()), true)));
}

} // namespace
