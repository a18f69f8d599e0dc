// The dock manager's art draws the bars' captions exactly as the toolkit's default art
// does, active or not, shaded down, across or not at all, with texts cut to fit, and
// keeps doing so when a caption moves or the font or the colours change after it
// remembered what it measured and shaded.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/toolkit/panels/DockPaneArt.h"

namespace {

const wxSize kCaptionCanvas(260, 90);

class DockPaneArtTest : public ::testing::Test {
protected:
    DockPaneArtTest()
    {
        m_frame->Show();
        RunLoopUntil([&] { return m_frame->IsShownOnScreen(); });
    }
    ~DockPaneArtTest() override { m_frame->Destroy(); }

    wxImage Caption(wxAuiDockArt& art, const wxString& text, const wxRect& rect, wxAuiPaneInfo& pane) const
    {
        wxBitmap canvas(kCaptionCanvas);
        {
            wxMemoryDC dc(canvas);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            art.DrawCaption(dc, m_frame, text, rect, pane);
        }
        return canvas.ConvertToImage();
    }

    // The toolkit shades a caption with a line per pixel row whose round ends spill
    // into the pixels at either end of the row, blended with what lies beneath; ours
    // fills the caption's rect exactly. Those two end pixels of each row (of each
    // column, shaded across) lie under the bars' borders in the window, and are left
    // out here.
    void ExpectSameCaption(const wxString& text, const wxRect& rect, wxAuiPaneInfo& pane, const std::string& what)
    {
        const wxImage ours = Caption(m_ours, text, rect, pane);
        const wxImage toolkit = Caption(m_toolkit, text, rect, pane);
        const int gradient = m_toolkit.GetMetric(wxAUI_DOCKART_GRADIENT_TYPE);
        const auto endOfLine = [&](int x, int y) {
            if (gradient == wxAUI_GRADIENT_VERTICAL)
                return (x == rect.x || x == rect.x + rect.width) && y >= rect.y && y <= rect.GetBottom();
            if (gradient == wxAUI_GRADIENT_HORIZONTAL)
                return (y == rect.y || y == rect.y + rect.height) && x >= rect.x && x <= rect.GetRight();
            return false;
        };
        int differing = 0;
        for (int y = 0; y < kCaptionCanvas.y; ++y)
            for (int x = 0; x < kCaptionCanvas.x; ++x)
                differing += !endOfLine(x, y) && (ours.GetRed(x, y) != toolkit.GetRed(x, y) ||
                                                  ours.GetGreen(x, y) != toolkit.GetGreen(x, y) ||
                                                  ours.GetBlue(x, y) != toolkit.GetBlue(x, y));
        EXPECT_EQ(differing, 0) << what;
    }

    // Both arts take the same setting.
    void Both(const std::function<void(wxAuiDockArt&)>& set)
    {
        set(m_toolkit);
        set(m_ours);
    }

    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "captions", wxPoint(40, 40), wxSize(300, 120));
    wxAuiDefaultDockArt m_toolkit;
    DockPaneArt m_ours;
};

TEST_F(DockPaneArtTest, DrawsEveryCaptionAsTheToolkit)
{
    struct Case {
        const char* what;
        bool active;
        bool closeButton;
        wxRect rect;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"inactive", false, true, wxRect(0, 0, 200, 17), "Timeline"},
        {"active", true, true, wxRect(0, 0, 200, 17), "Timeline"},
        {"lower down", false, true, wxRect(3, 40, 200, 17), "Timeline"},
        {"active lower down", true, false, wxRect(3, 40, 200, 17), "Preview"},
        {"taller", false, false, wxRect(10, 20, 120, 30), "Preview"},
        {"cut to fit", false, true, wxRect(5, 5, 90, 17), "A rather long caption for a narrow bar"},
        {"cut, active", true, true, wxRect(5, 5, 90, 17), "A rather long caption for a narrow bar"},
        {"too narrow for a letter", false, true, wxRect(5, 5, 24, 17), "Timeline"},
    };
    for (const int gradient : {wxAUI_GRADIENT_VERTICAL, wxAUI_GRADIENT_HORIZONTAL, wxAUI_GRADIENT_NONE}) {
        Both([&](wxAuiDockArt& art) { art.SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, gradient); });
        for (const Case& row : cases) {
            wxAuiPaneInfo pane;
            pane.CloseButton(row.closeButton).SetFlag(wxAuiPaneInfo::optionActive, row.active);
            ExpectSameCaption(row.text, row.rect, pane, std::string(row.what) + " gradient " + std::to_string(gradient));
        }
    }
}

TEST_F(DockPaneArtTest, FollowsChangesOfFontColoursAndTheme)
{
    wxAuiPaneInfo pane;
    pane.CloseButton(true);
    const wxRect rect(2, 10, 220, 19);
    ExpectSameCaption("Timeline", rect, pane, "first");

    const wxFont larger = wxNORMAL_FONT->Scaled(1.5f).Bold();
    Both([&](wxAuiDockArt& art) { art.SetFont(wxAUI_DOCKART_CAPTION_FONT, larger); });
    ExpectSameCaption("Timeline", rect, pane, "larger font");

    Both([&](wxAuiDockArt& art) {
        art.SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, wxColour(20, 60, 120));
        art.SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, wxColour(200, 220, 250));
    });
    ExpectSameCaption("Timeline", rect, pane, "other colours");

    Both([&](wxAuiDockArt& art) { art.UpdateColoursFromSystem(); });
    ExpectSameCaption("Timeline", rect, pane, "after a theme change");
}

} // namespace
