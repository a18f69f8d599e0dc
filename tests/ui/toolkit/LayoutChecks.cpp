/*
 * Walks through a window's children and reports each layout fault as a non-fatal expectation
 * naming the control and the caller's place, so one run can list several. One check goes down the
 * tree, comparing children with their parent, their siblings and their best size. The other takes
 * the innermost controls and follows each one up through its parents, allowing for scrolling.
 */
#include "tests/ui/toolkit/LayoutChecks.h"

#include "tests/ui/toolkit/ScreenshotSupport.h"

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/utils.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/window.h>

namespace {

wxString Describe(const wxWindow* window)
{
    return window->GetClassInfo()->GetClassName() + wxString(" \"") + window->GetLabel() + "\"";
}

// Texts that must show whole: labels, buttons, check boxes and radios (not fields,
// lists or controls that ellipsize).
bool ShowsItsWholeText(const wxWindow* window)
{
    if (window->HasFlag(wxST_ELLIPSIZE_MIDDLE) || window->HasFlag(wxST_ELLIPSIZE_END))
        return false;
    return dynamic_cast<const wxStaticText*>(window) || dynamic_cast<const wxCheckBox*>(window) ||
           dynamic_cast<const wxRadioButton*>(window) || window->IsKindOf(wxCLASSINFO(wxButton));
}

// The scrolling of window, when it scrolls and has more to show than fits.
const wxScrollHelper* ScrollingOf(const wxWindow& window)
{
    const auto* scrolled = dynamic_cast<const wxScrollHelper*>(&window);
    if (!scrolled)
        return nullptr;
    // A scrollable class whose steps are both 0 does not scroll, so it is treated as a plain
    // window.
    int stepX = 0, stepY = 0;
    scrolled->GetScrollPixelsPerUnit(&stepX, &stepY);
    return stepX > 0 || stepY > 0 ? scrolled : nullptr;
}

bool Overflows(const wxWindow& window)
{
    const wxSize client = window.GetClientSize(), content = window.GetVirtualSize();
    return content.x > client.x || content.y > client.y;
}

// Whether control can be brought into sight within top; why not, when it cannot.
bool InReach(const wxWindow& control, const wxWindow& top, wxString* why)
{
    // At the start of each round, rect is relative to the client area of parent.
    wxRect rect = control.GetRect();
    for (const wxWindow* parent = control.GetParent(); parent; parent = parent->GetParent()) {
        const wxScrollHelper* scrolled = ScrollingOf(*parent);
        wxSize area = parent->GetClientSize();
        if (scrolled) {
            // A child's position shifts as its window scrolls. Undoing that gives its place in the
            // whole scrolled area, so the result does not depend on where the window is scrolled
            // to now.
            rect.SetPosition(scrolled->CalcUnscrolledPosition(rect.GetPosition()));
            area = parent->GetVirtualSize();
        }
        if (!wxRect(area).Contains(rect)) {
            *why = wxString::Format("lies at %d,%d %dx%d, outside the %dx%d of %s", rect.x, rect.y, rect.width,
                                    rect.height, area.x, area.y, Describe(parent));
            return false;
        }
        if (parent == &top)
            return true;
        // Scrolled into sight, it shows at the top left of the scrolled window.
        const wxPoint origin = parent->GetPosition() + parent->GetClientAreaOrigin();
        // Converts rect to the coordinates of the next parent up: a control at 10,5 in a plain
        // panel at 20,30, with its client area at 0,0, comes to lie at 30,35.
        rect = scrolled ? wxRect(origin, rect.GetSize()) : wxRect(rect.GetPosition() + origin, rect.GetSize());
    }
    return true;
}

void CheckReach(wxWindow& window, wxWindow& top, const wxString& where)
{
    if (ScrollingOf(window) && Overflows(window)) {
        // What the outer size has beyond the client size is border and scroll bars. A border of 2
        // pixels on each side makes 4 and does not count as a bar; anything more in either
        // direction does.
        const wxSize frame = window.GetSize() - window.GetClientSize();
        EXPECT_TRUE(frame.x > 4 || frame.y > 4) << where << ": " << Describe(&window) << " scrolls without bars in sight";
    }
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel() || child->GetSize().x <= 0 || child->GetSize().y <= 0)
            continue;
        // A container is not measured itself; what counts is whether the controls within it can be
        // reached.
        if (!child->GetChildren().empty()) {
            CheckReach(*child, top, where);
            continue;
        }
        wxString why;
        EXPECT_TRUE(InReach(*child, top, &why)) << where << ": " << Describe(child) << " " << why;
    }
}

} // namespace

void ExpectEveryControlInReach(wxWindow& window, const wxString& where)
{
    CheckReach(window, window, where);
}

void ExpectNothingClippedOrOverlapping(wxWindow& window, const wxString& where)
{
    // Child positions are relative to the client area, so it starts at 0,0. Content that a
    // scrolling window holds beyond this area counts as outside.
    const wxRect inside(wxPoint(0, 0), window.GetClientSize());
    std::vector<wxWindow*> shown;
    for (wxWindow* child : window.GetChildren())
        if (child->IsShown() && !child->IsTopLevel())
            shown.push_back(child);
    for (size_t i = 0; i < shown.size(); ++i) {
        const wxRect rect = shown[i]->GetRect();
        EXPECT_TRUE(inside.Contains(rect)) << where << ": " << Describe(shown[i]) << " outside its parent";
        if (ShowsItsWholeText(shown[i]) && !shown[i]->GetLabel().empty()) {
            // The best size is the room the control asks for with its present label and font.
            const wxSize best = shown[i]->GetBestSize();
            EXPECT_GE(rect.width, best.x) << where << ": " << Describe(shown[i]) << " cut";
            EXPECT_GE(rect.height, best.y) << where << ": " << Describe(shown[i]) << " cut";
        }
        // Starting at i + 1 compares each pair of siblings once.
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(rect.Intersects(shown[j]->GetRect()))
                << where << ": " << Describe(shown[i]) << " overlaps " << Describe(shown[j]);
        if (!shown[i]->GetChildren().empty())
            ExpectNothingClippedOrOverlapping(*shown[i], where);
    }
}

void SaveWindowPicture(wxWindow& window, const wxString& name)
{
    // Without the variable nothing is saved, so tests can call this unconditionally. name comes
    // without an extension.
    const char* folder = std::getenv("FW_WIZARD_SHOTS");
    if (!folder)
        return;
    TakeScreenArea(wxGetTopLevelParent(&window)->GetScreenRect(),
                   std::filesystem::path(folder) / (name.utf8_string() + ".png"));
}
