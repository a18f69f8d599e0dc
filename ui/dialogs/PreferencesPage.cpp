#include "ui/dialogs/PreferencesPage.h"

#include <wx/stattext.h>

#include "resources/StringTable.h"

PreferencesPage::PreferencesPage(wxWindow* parent, int templateId, int titleId)
    : wxPanel(parent, templateId), m_title(LoadResourceString(titleId)), m_column(new wxBoxSizer(wxVERTICAL))
{
    auto* margin = new wxBoxSizer(wxVERTICAL);
    margin->Add(m_column, wxSizerFlags(1).Expand().Border(wxALL, 10));
    SetSizer(margin);
}

wxBoxSizer* PreferencesPage::AddLabelled(int labelId, wxWindow* control, int proportion)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)),
             wxSizerFlags().CenterVertical().Border(wxRIGHT, Gap));
    row->Add(control, wxSizerFlags(proportion).CenterVertical());
    m_column->Add(row, wxSizerFlags().Expand().Border(wxBOTTOM, Gap));
    return row;
}
