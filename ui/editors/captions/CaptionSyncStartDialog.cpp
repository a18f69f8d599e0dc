#include "ui/editors/captions/CaptionSyncStartDialog.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "resources/StringTable.h"

namespace {

constexpr int kStrSyncStartTitle = 27894;
constexpr int kStrRestart = 27895;
constexpr int kStrContinue = 27896;

} // namespace

CaptionSyncStartDialog::CaptionSyncStartDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, LoadResourceString(kStrSyncStartTitle))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_restart = new wxRadioButton(this, IdRestart, LoadResourceString(kStrRestart), wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP);
    column->Add(m_restart, 0, wxALL, FromDIP(8));
    column->Add(new wxRadioButton(this, IdContinue, LoadResourceString(kStrContinue)), 0,
                wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    column->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(8));
    m_restart->SetValue(true);
    SetSizerAndFit(column);
    CentreOnParent();
}

bool CaptionSyncStartDialog::RestartChosen() const
{
    return m_restart->GetValue();
}
