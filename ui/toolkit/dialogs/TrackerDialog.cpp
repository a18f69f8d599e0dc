/*
 * Builds the frame that derived dialogs fill in: the view on top, a row for their controls, then
 * the button row. A derived constructor adds its controls first and calls FinishLayout last, since
 * that evens out the button sizes and fits the window to what the sizers hold at that moment.
 * FitWindowToWorkArea can then enlarge the window for its content.
 */
#include "ui/toolkit/dialogs/TrackerDialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>

#include "ui/toolkit/core/TrackerGeometry.h"

TrackerDialog::TrackerDialog(wxWindow* parent, wxWindowID id, const wxString& title)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_view = new TrackerView(this, wxID_ANY, wxSize(400, 260));
    sizer->Add(m_view, 1, wxEXPAND | wxALL, 10);
    m_controls = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_controls, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    m_buttonRow = new wxBoxSizer(wxHORIZONTAL);
    m_buttonRow->AddStretchSpacer();
    m_ok = new wxButton(this, wxID_OK);
    m_buttonRow->Add(m_ok, 0, wxLEFT, 5);
    m_buttonRow->Add(new wxButton(this, wxID_CANCEL), 0, wxLEFT, 5);
    sizer->Add(m_buttonRow, 0, wxEXPAND | wxALL, 10);
    SetSizer(sizer);
}

void TrackerDialog::AddRowControl(wxWindow* control)
{
    control->SetMinSize(m_ok->GetBestSize());
    // Counts back over OK and Cancel, so controls keep the order in which they were added. The row
    // starts as spacer, OK, Cancel: the first control goes to index 3 - 2 = 1, the next to 2.
    m_buttonRow->Insert(m_buttonRow->GetItemCount() - 2, control, 0, wxLEFT, 5);
}

void TrackerDialog::FinishLayout()
{
    const wxSize okSize = m_ok->GetBestSize();
    // The stretch spacer has no window and is passed over.
    for (wxSizerItem* item : m_buttonRow->GetChildren())
        if (wxWindow* window = item->GetWindow())
            window->SetMinSize(okSize);
    GetSizer()->SetSizeHints(this);
}

void FitWindowToWorkArea(wxWindow* window, int requestedWidth, int requestedHeight)
{
    wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    int displayIndex = main ? wxDisplay::GetFromWindow(main) : wxNOT_FOUND;
    // Without a main window, or with one that is on no display, the first display is used.
    if (displayIndex == wxNOT_FOUND)
        displayIndex = 0;
    const wxRect work = wxDisplay(static_cast<unsigned>(displayIndex)).GetClientArea();
    const wxRect now = window->GetRect();
    const wxSize client = window->GetClientSize();
    const PixelRect fitted = TrackerGeometry::FitToWorkArea({work.x, work.y, work.width, work.height},
                                                            {now.x, now.y, now.width, now.height}, client.x,
                                                            client.y, requestedWidth, requestedHeight);
    window->SetSize(fitted.x, fitted.y, fitted.width, fitted.height);
    window->Refresh();
}
