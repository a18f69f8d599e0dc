/*
 * Centres the title by putting equal stretch spacers above and below it; the title also becomes
 * the window name, and the sizer belongs to the panel.
 */
#include "app/frame/PlaceholderPane.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

PlaceholderPane::PlaceholderPane(wxWindow* parent, int id, const wxString& title, long style)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(10, 10), style | wxTAB_TRAVERSAL), m_title(title)
{
    SetName(title);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddStretchSpacer();
    sizer->Add(new wxStaticText(this, wxID_ANY, title), 0, wxALIGN_CENTRE_HORIZONTAL);
    sizer->AddStretchSpacer();
    SetSizer(sizer);
}
