/*
 * A panel with an empty vertical sizer that later stretches one content window over itself.
 */
#include "app/frame/BarHost.h"

#include <wx/sizer.h>

BarHost::BarHost(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    SetSizer(new wxBoxSizer(wxVERTICAL));
}

void BarHost::Hold(wxWindow* content)
{
    m_content = content;
    GetSizer()->Add(content, 1, wxEXPAND);
    Layout();
}
