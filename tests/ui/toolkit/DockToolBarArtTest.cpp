// The docking tool bars' art draws and measures every kind of button exactly as the
// toolkit's generic art does, and keeps doing so when a label, the font, a picture or
// the theme changes after it remembered what it measured.
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/toolkit/panels/DockToolBar.h"
#include "ui/toolkit/panels/DockToolBarArt.h"

namespace {

// The canvas is larger than the button, whose far edges are at 126 and 42, so paint spilling over
// the button's border is compared too.
const wxSize kBarCanvas(180, 48);
const wxRect kButton(6, 4, 120, 38);

// A picture with see-through corners and two colours, as the bars' icons have.
wxBitmap Picture(const wxColour& colour)
{
    wxImage image(16, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), colour.Red(), colour.Green(), colour.Blue());
    image.SetRGB(wxRect(4, 4, 8, 8), 250, 220, 40);
    // Creates the alpha channel, which must exist before single pixels can be given an alpha
    // value.
    image.SetAlpha();
    // Two opposite corners of 2 x 2 pixels, top left and bottom right, become fully transparent,
    // so the bar's background has to show through there.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.SetAlpha(x, y, (x < 2 && y < 2) || (x > 13 && y > 13) ? 0 : 255);
    return wxBitmap(image);
}

// Keeps the toolkit's art and ours side by side and lets both draw for the same bar, so a
// difference in size or pixels comes from the art and not from the window.
class DockToolBarArtTest : public ::testing::Test {
protected:
    DockToolBarArtTest()
    {
        m_frame->Show();
        RunLoopUntil([&] { return m_bar->IsShownOnScreen(); });
        // The casts give both pointers one common type, which a braced list in a range-for needs.
        for (wxAuiToolBarArt* art : {static_cast<wxAuiToolBarArt*>(&m_toolkit), static_cast<wxAuiToolBarArt*>(&m_ours)})
            art->SetFlags(wxAUI_TB_TEXT);
    }
    ~DockToolBarArtTest() override { m_frame->Destroy(); }

    // What draw paints over the bar's background on a canvas of its own.
    wxImage Painted(wxAuiToolBarArt& art, const std::function<void(wxDC&)>& draw) const
    {
        wxBitmap canvas(kBarCanvas);
        {
            // The inner block ends the DC's life before the conversion, because a bitmap should
            // not be read while it is still selected into a memory DC.
            wxMemoryDC dc(canvas);
            // Buttons leave parts of the canvas bare and may blend with what lies beneath, so the
            // background goes first.
            art.DrawBackground(dc, m_bar, wxRect(kBarCanvas));
            draw(dc);
        }
        return canvas.ConvertToImage();
    }

    // Both arts paint the button alike and give it the same size.
    void ExpectSameButton(const wxAuiToolBarItem& item, const std::string& what)
    {
        const auto button = [&](wxAuiToolBarArt& art) {
            return Painted(art, [&](wxDC& dc) {
                // Drop-down buttons have their own drawing method, so the item decides which of
                // the two is under test.
                if (item.HasDropDown())
                    art.DrawDropDownButton(dc, m_bar, item, kButton);
                else
                    art.DrawButton(dc, m_bar, item, kButton);
            });
        };
        const auto size = [&](wxAuiToolBarArt& art) {
            // Measuring text needs a DC; the bitmap just gives it something to work on and is
            // thrown away.
            wxBitmap scratch(kBarCanvas);
            wxMemoryDC dc(scratch);
            return art.GetToolSize(dc, m_bar, item);
        };
        // An EXPECT lets the pixel comparison run even when the sizes differ, so one run reports
        // both.
        EXPECT_EQ(size(m_ours), size(m_toolkit)) << what;
        ExpectSameImage(button(m_ours), button(m_toolkit), what);
    }

    static void ExpectSameImage(const wxImage& ours, const wxImage& toolkit, const std::string& what)
    {
        // This one must stop the function: the loops read both images at the same coordinates, and
        // a smaller second image would be read out of bounds.
        ASSERT_EQ(ours.GetSize(), toolkit.GetSize()) << what;
        // Counting first gives one failure with the number of wrong pixels instead of one failure
        // per pixel.
        int differing = 0;
        for (int y = 0; y < ours.GetHeight(); ++y)
            for (int x = 0; x < ours.GetWidth(); ++x)
                differing += ours.GetRed(x, y) != toolkit.GetRed(x, y) ||
                             ours.GetGreen(x, y) != toolkit.GetGreen(x, y) ||
                             ours.GetBlue(x, y) != toolkit.GetBlue(x, y);
        EXPECT_EQ(differing, 0) << what;
    }

    // Must stay declared before the bar, whose initialiser uses it. As the bar's parent it also
    // deletes the bar.
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "bar", wxPoint(40, 40), wxSize(300, 120));
    wxAuiToolBar* m_bar = new wxAuiToolBar(m_frame);
    wxAuiGenericToolBarArt m_toolkit;
    DockToolBarArt m_ours;
};

// Runs 15 kinds of button through two label positions and three sets of flags, 90 comparisons in
// total. The same two art objects serve the whole run, so anything ours remembers from one case
// must not leak into the next.
TEST_F(DockToolBarArtTest, DrawsAndMeasuresEveryButtonAsTheToolkit)
{
    struct Case {
        const char* what;
        int state;
        bool dropDown;
        bool sticky;
        bool picture;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"plain", 0, false, false, true, "Open"},
        {"hovered", wxAUI_BUTTON_STATE_HOVER, false, false, true, "Open"},
        {"pressed", wxAUI_BUTTON_STATE_PRESSED | wxAUI_BUTTON_STATE_HOVER, false, false, true, "Open"},
        {"checked", wxAUI_BUTTON_STATE_CHECKED, false, false, true, "Snap"},
        {"checked hovered", wxAUI_BUTTON_STATE_CHECKED | wxAUI_BUTTON_STATE_HOVER, false, false, true, "Snap"},
        {"sticky", 0, false, true, true, "Snap"},
        {"disabled", wxAUI_BUTTON_STATE_DISABLED, false, false, true, "Redo"},
        {"disabled hovered", wxAUI_BUTTON_STATE_DISABLED | wxAUI_BUTTON_STATE_HOVER, false, false, true, "Redo"},
        {"without picture", 0, false, false, false, "Text only"},
        {"without label", wxAUI_BUTTON_STATE_HOVER, false, false, true, ""},
        {"drop-down", 0, true, false, true, "Undo"},
        {"drop-down hovered", wxAUI_BUTTON_STATE_HOVER, true, false, true, "Undo"},
        {"drop-down pressed", wxAUI_BUTTON_STATE_PRESSED | wxAUI_BUTTON_STATE_HOVER, true, false, true, "Undo"},
        {"drop-down checked", wxAUI_BUTTON_STATE_CHECKED, true, false, true, "Undo"},
        {"drop-down disabled", wxAUI_BUTTON_STATE_DISABLED, true, false, true, "Undo"},
    };
    // Labels below the pictures (the main bar), beside them (the timeline's bar), none.
    for (const int orientation : {wxAUI_TBTOOL_TEXT_BOTTOM, wxAUI_TBTOOL_TEXT_RIGHT}) {
        // Adding 0u turns the enum values into unsigned, so the list has a single element type.
        // The last entry has no text flag, which makes the labels disappear.
        for (const unsigned int flags : {0u + wxAUI_TB_TEXT, 0u + (wxAUI_TB_TEXT | wxAUI_TB_VERTICAL), 0u}) {
            for (wxAuiToolBarArt* art : {static_cast<wxAuiToolBarArt*>(&m_toolkit), static_cast<wxAuiToolBarArt*>(&m_ours)}) {
                art->SetTextOrientation(orientation);
                art->SetFlags(flags);
            }
            for (const Case& row : cases) {
                wxAuiToolBarItem item;
                item.SetLabel(row.label);
                // Without this call the item has no valid bitmap, which is the "without picture"
                // case.
                if (row.picture)
                    item.SetBitmap(Picture(*wxBLUE));
                item.SetState(row.state);
                item.SetHasDropDown(row.dropDown);
                item.SetSticky(row.sticky);
                // The row name, orientation and flags go into the message, since the same check
                // runs for many combinations.
                ExpectSameButton(item, std::string(row.what) + " orientation " + std::to_string(orientation) +
                                           " flags " + std::to_string(flags));
            }
        }
    }
}

// Changes one thing at a time on the same item and the same art objects. A measurement or picture
// kept from the step before would show up as a difference in the next comparison.
TEST_F(DockToolBarArtTest, FollowsChangesOfLabelFontPictureAndTheme)
{
    wxAuiToolBarItem item;
    item.SetBitmap(Picture(*wxBLUE));
    item.SetLabel("Open");
    ExpectSameButton(item, "first label");

    item.SetLabel("Open a project");
    ExpectSameButton(item, "longer label");

    // Larger and bold, so both the height and the width of the text change while the label stays
    // the same.
    const wxFont larger = wxNORMAL_FONT->Scaled(1.6f).Bold();
    m_toolkit.SetFont(larger);
    m_ours.SetFont(larger);
    ExpectSameButton(item, "larger font");

    item.SetState(wxAUI_BUTTON_STATE_DISABLED);
    ExpectSameButton(item, "disabled");
    // The new picture has the same size as the old one and the item stays disabled, so a greyed
    // copy remembered by size or state alone would still be the blue one.
    item.SetBitmap(Picture(*wxRED));
    ExpectSameButton(item, "disabled, another picture");

    m_toolkit.UpdateColoursFromSystem();
    m_ours.UpdateColoursFromSystem();
    ExpectSameButton(item, "after a theme change");
}

TEST_F(DockToolBarArtTest, ABarSizesItsButtonsToANewFontAndLabelAsTheToolkitsBar)
{
    auto* ours = new DockToolBar(m_frame, wxAUI_TB_TEXT);
    auto* toolkit = new wxAuiToolBar(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_TEXT);
    // Applies a step to both bars and realizes them, since a bar lays out its tools in Realize. It
    // returns our bar's size; the caller compares that with the toolkit's.
    const auto change = [&](const std::function<void(wxAuiToolBar&)>& step) {
        for (wxAuiToolBar* bar : {static_cast<wxAuiToolBar*>(ours), toolkit}) {
            step(*bar);
            bar->Realize();
        }
        return ours->GetMinSize();
    };
    const wxSize first = change([](wxAuiToolBar& bar) { bar.AddTool(wxID_OPEN, "Open", Picture(*wxBLUE)); });
    EXPECT_EQ(first, toolkit->GetMinSize());

    const wxSize larger = change([](wxAuiToolBar& bar) { bar.SetFont(wxNORMAL_FONT->Scaled(1.8f)); });
    EXPECT_EQ(larger, toolkit->GetMinSize());
    // Equal sizes alone would also pass if neither bar reacted to the font, so growth is checked
    // separately. The longer label is treated the same way below.
    EXPECT_GT(larger.x, first.x);

    const wxSize longer = change([](wxAuiToolBar& bar) { bar.SetToolLabel(wxID_OPEN, "Open a project"); });
    EXPECT_EQ(longer, toolkit->GetMinSize());
    EXPECT_GT(longer.x, larger.x);
}

TEST_F(DockToolBarArtTest, DrawsTheGripperAsTheToolkit)
{
    // Both orientations are combined with tall and wide rectangles alike, giving eight
    // comparisons, including those where the shape does not suit the orientation.
    for (const unsigned int flags : {0u, static_cast<unsigned int>(wxAUI_TB_VERTICAL)}) {
        m_toolkit.SetFlags(flags);
        m_ours.SetFlags(flags);
        // Bars of two lengths, at the canvas's edge and away from it.
        for (const wxRect& rect : {wxRect(0, 0, 7, 40), wxRect(2, 3, 7, 31), wxRect(0, 0, 150, 7), wxRect(4, 2, 90, 7)}) {
            const auto gripper = [&](wxAuiToolBarArt& art) {
                return Painted(art, [&](wxDC& dc) { art.DrawGripper(dc, m_bar, rect); });
            };
            ExpectSameImage(gripper(m_ours), gripper(m_toolkit),
                            "flags " + std::to_string(flags) + " at " + std::to_string(rect.x) + "," +
                                std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
                                std::to_string(rect.height));
        }
    }
}

} // namespace
