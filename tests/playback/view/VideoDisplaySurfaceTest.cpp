// The display surface fits the project's video into its preset box and shows a button
// in a band below instead when the renderer cannot show video.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "model/items/StreamType.h"
#include "playback/view/VideoDisplaySurface.h"
#include "tests/playback/PlaybackFixtures.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace {

// Supplies the control id that the base class asks for and otherwise uses the real surface and its
// constructors unchanged.
class TestSurface : public VideoDisplaySurface {
public:
    using VideoDisplaySurface::VideoDisplaySurface;
    int VideoControlId() const override { return 1791; }
};

class VideoDisplaySurfaceTest : public WxServicesTest {
protected:
    // The button and band checks are worked out from this client height of 300.
    VideoDisplaySurfaceTest() { m_owner->SetClientSize(400, 300); }
    ~VideoDisplaySurfaceTest() override { m_owner->Destroy(); }

    // Adds a one-second item at the start of the given stream. The size is set on the stored item
    // afterwards, because adding takes only the stream and the times.
    void AddVideo(int stream, int width, int height)
    {
        TimelineItem& item = ItemOf(m_project.model, AddItem(m_project.model, stream, 0, Sec));
        item.width = width;
        item.height = height;
    }

    RenderedModel m_project;
    wxFrame* m_owner = new wxFrame(nullptr, wxID_ANY, "owner");
};

TEST_F(VideoDisplaySurfaceTest, FitsTheVideoIntoThePresetBox)
{
    struct Case {
        const char* name;
        int stream, width, height;
        VideoRect expected;
    };
    // The box is 320 × 240. 1920 × 1080 shrinks to 320 × 180, leaving 30 above and below. 160 ×
    // 120 is not enlarged but centred, with (320 - 160) / 2 = 80 and (240 - 120) / 2 = 60.
    const Case cases[] = {
        // A project without a second video still gets its place from its main video.
        {"wide main video", StreamMainVideo, 1920, 1080, {0, 30, 320, 210}},
        {"small video stays its size", StreamMainVideo, 160, 120, {80, 60, 240, 180}},
        {"second video only", StreamSecondVideo, 640, 480, {0, 0, 320, 240}},
    };
    for (const Case& c : cases) {
        // A new project for each case keeps the videos of earlier cases from deciding the fit.
        RenderedModel project;
        // Without this, a project with only a main video would be fitted into the band instead of
        // the box.
        project.renderer->SetVideoWindowNeedsSecondVideo(false);
        TimelineItem& item = ItemOf(project.model, AddItem(project.model, c.stream, 0, Sec));
        item.width = c.width;
        item.height = c.height;
        TestSurface surface(*m_owner);
        surface.SetModel(&project.model);
        surface.FitToVideo();
        ASSERT_TRUE(surface.FittedRect()) << c.name;
        const VideoRect rect = *surface.FittedRect();
        EXPECT_EQ(std::tie(rect.left, rect.top, rect.right, rect.bottom),
                  std::tie(c.expected.left, c.expected.top, c.expected.right, c.expected.bottom))
            << c.name;
        // One rectangle holds edges and the other a position and a size: {0, 30, 320, 210} becomes
        // {0, 30, 320, 180}.
        EXPECT_EQ(project.renderer->videoRect, (PixelRect{rect.left, rect.top, rect.Width(), rect.Height()}))
            << c.name << ": the renderer draws there";
    }
}

TEST_F(VideoDisplaySurfaceTest, WithoutSecondVideoTheButtonShowsInTheBandBelow)
{
    AddVideo(StreamMainVideo, 640, 480);
    TestSurface surface(*m_owner);
    surface.SetModel(&m_project.model);
    // The rest of the test depends on the fixture's renderer asking for a second video, so this is
    // checked first.
    ASSERT_TRUE(m_project.renderer->VideoWindowNeedsSecondVideo());
    surface.Show(true, false);
    surface.Relayout();
    EXPECT_TRUE(surface.OverlayButton().IsShown());
    EXPECT_FALSE(surface.VideoWindow().IsShown());
    EXPECT_EQ(surface.OverlayButton().GetPosition().y, 300 - VideoDisplaySurface::kBandHeight);
    EXPECT_EQ(surface.VideoWindow().GetSize().y, 300 - VideoDisplaySurface::kBandHeight);
    // The video is fitted into the band: the owner's width by the band's height.
    const VideoRect band = *surface.FittedRect();
    EXPECT_GE(band.top, 0);
    EXPECT_LE(band.bottom, VideoDisplaySurface::kBandHeight);
    // A 4:3 video in this wide, low band is limited by the height, so it fills it apart from a
    // pixel lost to rounding.
    EXPECT_GE(band.Height(), VideoDisplaySurface::kBandHeight - 1);

    AddVideo(StreamSecondVideo, 640, 480);
    // The choice between button and video window is made again when the surface is shown, so it
    // needs another call after the video is added.
    surface.Show(true, false);
    EXPECT_FALSE(surface.OverlayButton().IsShown());
    EXPECT_TRUE(surface.VideoWindow().IsShown());
    surface.Show(false, false);
    EXPECT_FALSE(surface.OverlayButton().IsShown());
    EXPECT_FALSE(surface.VideoWindow().IsShown());
}

TEST_F(VideoDisplaySurfaceTest, NothingIsFittedWithoutAModelOrAVideoSize)
{
    TestSurface surface(*m_owner);
    surface.FitToVideo();
    EXPECT_FALSE(surface.FittedRect());
    // The fixture's project is still empty here, so a model without a video size is tested apart
    // from having no model.
    surface.SetModel(&m_project.model);
    surface.FitToVideo();
    EXPECT_FALSE(surface.FittedRect()) << "the project has no video";
}

} // namespace
