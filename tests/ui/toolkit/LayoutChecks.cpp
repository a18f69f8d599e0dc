#include "tests/ui/toolkit/LayoutChecks.h"

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/utils.h>
#include <wx/radiobut.h>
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

} // namespace

void ExpectNothingClippedOrOverlapping(wxWindow& window, const wxString& where)
{
    const wxRect inside(wxPoint(0, 0), window.GetClientSize());
    std::vector<wxWindow*> shown;
    for (wxWindow* child : window.GetChildren())
        if (child->IsShown() && !child->IsTopLevel())
            shown.push_back(child);
    for (size_t i = 0; i < shown.size(); ++i) {
        const wxRect rect = shown[i]->GetRect();
        EXPECT_TRUE(inside.Contains(rect)) << where << ": " << Describe(shown[i]) << " outside its parent";
        if (ShowsItsWholeText(shown[i]) && !shown[i]->GetLabel().empty()) {
            const wxSize best = shown[i]->GetBestSize();
            EXPECT_GE(rect.width, best.x) << where << ": " << Describe(shown[i]) << " cut";
            EXPECT_GE(rect.height, best.y) << where << ": " << Describe(shown[i]) << " cut";
        }
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(rect.Intersects(shown[j]->GetRect()))
                << where << ": " << Describe(shown[i]) << " overlaps " << Describe(shown[j]);
        if (!shown[i]->GetChildren().empty())
            ExpectNothingClippedOrOverlapping(*shown[i], where);
    }
}

void SaveWindowPicture(wxWindow& window, const wxString& name)
{
    const char* folder = std::getenv("FW_WIZARD_SHOTS");
    if (!folder)
        return;
    const wxRect rect = wxGetTopLevelParent(&window)->GetScreenRect();
    const wxString path = wxString::FromUTF8(folder) + "/" + name + ".png";
    wxExecute(wxString::Format("import -window root -crop %dx%d+%d+%d %s", rect.width, rect.height, rect.x, rect.y, path),
              wxEXEC_SYNC | wxEXEC_NODISABLE);
}
