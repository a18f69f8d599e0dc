/*
 * Builds a modal choice between two radio buttons, with restarting preset, and reports which one
 * is set. The caller reads RestartChosen after ShowModal has returned wxID_OK, while the dialog
 * object still exists.
 */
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
    // wxRB_GROUP opens the group that the next radio button joins, so setting one clears the
    // other.
    m_restart = new wxRadioButton(this, IdRestart, LoadResourceString(kStrRestart), wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP);
    column->Add(m_restart, 0, wxALL, FromDIP(8));
    column->Add(new wxRadioButton(this, IdContinue, LoadResourceString(kStrContinue)), 0,
                wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    column->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(8));
    m_restart->SetValue(true);
    SetSizerAndFit(column);
    // The choice has the focus, so that the arrow keys make it and Return confirms it.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        event.Skip();
        // Deferred until the pending event is done, because the default initialisation let through
        // by Skip may set the focus itself.
        CallAfter([this] { m_restart->SetFocus(); });
    });
    // The hook sees keys before the focused control does, so Return confirms straight from a radio
    // button.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
            EndModal(wxID_OK);
        else
            event.Skip();
    });
    CentreOnParent();
}

bool CaptionSyncStartDialog::RestartChosen() const
{
    return m_restart->GetValue();
}
