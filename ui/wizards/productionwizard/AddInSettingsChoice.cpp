/*
 * Offers the named settings of the wizard add-in and passes a choice on to the add-in and then to
 * the owner. Fill has to come first, because it stores the manager without which both handlers do
 * nothing. A row picked by hand goes through OnChoice to Choose; the button runs the add-in's own
 * command, fills the list again and treats a name that has appeared as picked.
 */
#include "ui/wizards/productionwizard/AddInSettingsChoice.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "production/addins/AddInManager.h"
#include "resources/StringTable.h"

namespace {
constexpr int kStrNewAddInSettings = 2402, kStrAddInSettingsLabel = 2403;
// The add-in command that lets the user make new settings.
constexpr int kNewSettingsCommand = 4;
} // namespace

AddInSettingsChoice::AddInSettingsChoice(wxWindow* parent, int id) : wxPanel(parent, id)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_title = new wxStaticText(this, wxID_ANY, LoadResourceString(kStrAddInSettingsLabel));
    m_choice = new wxChoice(this, wxID_ANY);
    m_newSettings = new wxButton(this, wxID_ANY, LoadResourceString(kStrNewAddInSettings));
    row->Add(m_title, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(m_choice, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(m_newSettings, 0, wxALIGN_CENTER_VERTICAL);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(row, 0, wxEXPAND | wxBOTTOM, 4);
    SetSizer(outer);
    m_choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnChoice(); });
    m_newSettings->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewSettings(); });
}

bool AddInSettingsChoice::Fill(AddInManager& manager, const wxString& chosen)
{
    m_manager = &manager;
    const int index = manager.FindByKind(AddInManager::KindWizard);
    AddInManager::AddInSettings settings;
    // Both failures return before the list is touched, so its old rows and the last chosen name
    // stay.
    if (index == -1 || !manager.ReadAddInSettings(index, &settings))
        return false;
    m_title->SetLabel(settings.title.empty() ? LoadResourceString(kStrAddInSettingsLabel) : settings.title + ":");
    m_choice->Clear();
    for (const auto& [name, value] : settings.values)
        m_choice->Append(name);
    // The search is case-sensitive, and a name not found falls back to row 0. Neither the add-in
    // nor onChosen is told of the selection made here; the owner can read it from ChosenName().
    const int row = m_choice->FindString(chosen, true);
    if (!m_choice->IsEmpty())
        m_choice->SetSelection(row == wxNOT_FOUND ? 0 : row);
    m_choice->Enable(!m_choice->IsEmpty());
    m_lastChosen = m_choice->GetStringSelection();
    Layout();
    return true;
}

void AddInSettingsChoice::OnChoice()
{
    if (m_manager && m_choice->GetSelection() != wxNOT_FOUND) {
        m_lastChosen = m_choice->GetStringSelection();
        Choose(m_lastChosen);
    }
}

void AddInSettingsChoice::OnNewSettings()
{
    if (!m_manager)
        return;
    // The list is read again; the settings it did not hold before are the ones chosen.
    const wxArrayString before = m_choice->GetStrings();
    const int index = m_manager->FindByKind(AddInManager::KindWizard);
    // Passing the last chosen name keeps that row selected when the command adds nothing new.
    if (!m_manager->RunAddInCommand(index, kNewSettingsCommand) || !Fill(*m_manager, m_lastChosen))
        return;
    // With A and C before and A, B, C after, row 1 is selected. If several names are new, the
    // first in list order wins. SetSelection sends no event, so OnChoice is called directly.
    for (unsigned i = 0; i < m_choice->GetCount(); ++i)
        if (before.Index(m_choice->GetString(i)) == wxNOT_FOUND) {
            m_choice->SetSelection(static_cast<int>(i));
            OnChoice();
            return;
        }
}

void AddInSettingsChoice::Choose(const wxString& name)
{
    m_manager->PassTextToAddIn(m_manager->FindByKind(AddInManager::KindWizard), name);
    if (onChosen)
        onChosen(name);
}
