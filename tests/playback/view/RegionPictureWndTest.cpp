// The stand-alone region window in a real frame: a still picture stretched over it with
// the region drawn on top, a real drag that moves the region in frame pixels, the
// arrow keys after a click, and a cleared picture that empties the region.
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "playback/view/RegionPictureWnd.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace {

class RegionPictureWndTest : public WxServicesTest {
protected:
    RegionPictureWndTest()
    {
        m_frame->SetPosition(wxPoint(100, 100));
        // The frame's only child fills its client area.
        m_frame->SetClientSize(320, 240);
        m_window = new RegionPictureWnd(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(320, 240));
        wxImage blue(64, 48);
        blue.SetRGB(wxRect(0, 0, 64, 48), 0, 0, 255);
        m_window->SetPicture(blue);
        // A 640 × 480 frame shown at half its size.
        m_window->Tracker().SetAspectRatio(640, 480);
        m_window->Tracker().SetFrameRect({100, 100, 200, 150});
        m_window->SetCallback([this](const FrameRegion& region) { m_changes.push_back(region); });
        m_frame->Show();
        RunLoopUntil([&] { return m_window->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(100));
        EXPECT_EQ(m_window->GetClientSize(), wxSize(320, 240));
    }
    ~RegionPictureWndTest() override { m_frame->Destroy(); }

    wxColour ColourAt(int x, int y)
    {
        m_window->Refresh();
        m_window->Update();
        PumpFor(std::chrono::milliseconds(50));
        wxClientDC dc(m_window);
        wxColour colour;
        dc.GetPixel(x, y, &colour);
        return colour;
    }
    wxPoint Screen(int x, int y) const { return m_window->ClientToScreen(wxPoint(x, y)); }

    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "region");
    RegionPictureWnd* m_window;
    std::vector<FrameRegion> m_changes;
    wxUIActionSimulator m_input;
};

TEST_F(RegionPictureWndTest, ThePictureFillsTheWindowUnderTheRegion)
{
    EXPECT_EQ(ColourAt(20, 200), wxColour(0, 0, 255));
    EXPECT_EQ(ColourAt(70, 50), wxColour(0, 255, 0)) << "the region's top edge";
    EXPECT_EQ(ColourAt(100, 90), wxColour(0, 0, 255)) << "inside the region the picture shows";
}

TEST_F(RegionPictureWndTest, ADragAndTheArrowKeysMoveTheRegionInFramePixels)
{
    const wxPoint from = Screen(100, 87); // the region's middle (50..150 by 50..125)
    m_input.MouseMove(from);
    PumpFor(std::chrono::milliseconds(50));
    m_input.MouseDown();
    PumpFor(std::chrono::milliseconds(50));
    for (int step = 1; step <= 4; ++step) {
        m_input.MouseMove(from + wxPoint(5 * step, 3 * step));
        PumpFor(std::chrono::milliseconds(30));
    }
    m_input.MouseUp();
    PumpFor(std::chrono::milliseconds(150));
    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_changes[0], (FrameRegion{140, 124, 200, 150}));

    // The click took the focus; one press moves one view pixel, two frame pixels.
    m_input.Char(WXK_RIGHT);
    m_input.Char(WXK_DOWN);
    PumpFor(std::chrono::milliseconds(100));
    ASSERT_EQ(m_changes.size(), 3u);
    EXPECT_EQ(m_changes[2], (FrameRegion{142, 126, 200, 150}));

    m_window->Tracker().locked = true;
    m_input.Char(WXK_RIGHT);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(m_changes.size(), 3u) << "a locked region stays";
}

TEST_F(RegionPictureWndTest, ClearingThePictureEmptiesTheRegion)
{
    m_window->SetPicture(wxImage());
    EXPECT_FALSE(m_window->HasPicture());
    EXPECT_EQ(m_window->Tracker().ViewRect().Width(), 0);
    EXPECT_EQ(ColourAt(70, 50), m_window->GetBackgroundColour());
}

} // namespace
