/*
 * Runs one popup window from a single static state. Attach and Release count the owners; Show
 * builds the window when first needed and fills it, and MoveTo places it beside the pointer. Show
 * takes the tip over from another owner without a Hide in between, and the former owner's later
 * Hide then does nothing.
 */
#include "ui/timeline/SharedTooltip.h"

#include <wx/display.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kMaximumTipWidth = 200;

struct TipState {
    int owners = 0;
    wxPopupWindow* window = nullptr;
    wxStaticText* label = nullptr;
    // Compared by address only and never dereferenced.
    const void* owner = nullptr;
    bool active = false;
};

TipState& State()
{
    static TipState state;
    return state;
}

void CreateWindow()
{
    TipState& state = State();
    // No parent: the tip outlives any one frame and goes with the last owner.
    state.window = new wxPopupWindow(nullptr, wxBORDER_SIMPLE);
    state.window->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    state.label = new wxStaticText(state.window, wxID_ANY, wxString());
    state.label->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(state.label, 0, wxALL, 3);
    state.window->SetSizer(sizer);
}

} // namespace

void SharedTooltip::Attach()
{
    ++State().owners;
}

void SharedTooltip::Release()
{
    TipState& state = State();
    if (--state.owners > 0)
        return;
    if (state.window != nullptr)
        state.window->Destroy();
    // Clears the window and label pointers along with the rest, so a later Show builds a new
    // window instead of using the destroyed one.
    state = TipState();
}

void SharedTooltip::Show(const wxString& text, const void* owner)
{
    // A tip already showing stays as it is.
    if (text.empty())
        return;
    TipState& state = State();
    if (state.window == nullptr)
        CreateWindow();
    state.owner = owner;
    // The order matters: Wrap breaks the text the label holds now, and Fit sizes the window to the
    // wrapped lines.
    state.label->SetLabel(text);
    state.label->Wrap(kMaximumTipWidth);
    state.window->Fit();
    if (!state.active) {
        state.window->Show();
        state.active = true;
    }
}

void SharedTooltip::MoveTo(const TooltipAnchor& anchor, wxPoint screenPoint)
{
    TipState& state = State();
    if (state.window == nullptr)
        return;
    // A point on no display falls back to the size of the main screen.
    const wxRect screen = wxDisplay::GetFromPoint(screenPoint) != wxNOT_FOUND
                              ? wxDisplay(static_cast<unsigned>(wxDisplay::GetFromPoint(screenPoint))).GetGeometry()
                              : wxRect(wxGetDisplaySize());
    const wxSize size = state.window->GetSize();
    // GetRight and GetBottom name the last pixel inside, so 1 is added to pass the edge beyond it:
    // a screen 1920 wide from x 0 gives 1919 + 1 = 1920.
    const TrackPoint at = PlaceTooltip({screenPoint.x, screenPoint.y}, {size.x, size.y}, anchor, screen.GetRight() + 1,
                                       screen.GetBottom() + 1);
    state.window->Move(at.x, at.y);
}

void SharedTooltip::Hide(const void* owner)
{
    TipState& state = State();
    if (state.window == nullptr || owner != state.owner)
        return;
    state.window->Hide();
    state.active = false;
    state.owner = nullptr;
}

bool SharedTooltip::IsShownFor(const void* owner)
{
    return State().active && State().owner == owner;
}

wxString SharedTooltip::GetText()
{
    return State().label != nullptr ? State().label->GetLabel() : wxString();
}
