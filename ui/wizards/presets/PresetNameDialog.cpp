/*
 * Lays out an editable name and description above a read-only settings summary and keeps copies of
 * the two texts once they are accepted. The constructor builds the controls and puts the focus in
 * the name field; the transfer step checks the name and stores both texts. Until that step has
 * succeeded, the chosen name and description read as empty strings, whatever the fields show.
 */
#include "ui/wizards/presets/PresetNameDialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/core/PresetWizardIds.h"

namespace {
constexpr int kNameField = 1798, kDescriptionField = 1799, kSummaryText = 1800;
} // namespace

PresetNameDialog::PresetNameDialog(wxWindow* parent, const wxString& name, const wxString& description,
                                   const wxString& summary)
    : DialogBase(parent, wxID_ANY, LoadResourceString(PresetText::SaveAsCaption))
{
    m_name = new wxTextCtrl(this, kNameField, name);
    m_description = new wxTextCtrl(this, kDescriptionField, description);
    auto* summaryText = new wxTextCtrl(this, kSummaryText, summary, wxDefaultPosition, FromDIP(wxSize(320, 110)),
                                       wxTE_MULTILINE | wxTE_READONLY);
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    grid->AddGrowableCol(1);
    AddGridRow(grid, PresetText::NameLabel, m_name, true);
    AddGridRow(grid, PresetText::DescriptionLabel, m_description, true);
    ContentSizer()->Add(grid, 0, wxEXPAND | wxBOTTOM, 8);
    ContentSizer()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(PresetText::SummaryLabel)), 0, wxBOTTOM, 4);
    ContentSizer()->Add(summaryText, 1, wxEXPAND);
    FinishLayout(wxOK | wxCANCEL);
    m_name->SetFocus();
}

// The name is checked before either member is written, so a refusal leaves both stored texts as
// they were and puts the user back in the name field.
bool PresetNameDialog::TransferDataFromWindow()
{
    if (m_name->GetValue().empty()) {
        GetUserPrompt().Ask(LoadResourceString(PresetText::NameBlank), PromptOk | PromptIconWarning);
        m_name->SetFocus();
        return false;
    }
    m_chosenName = m_name->GetValue();
    m_chosenDescription = m_description->GetValue();
    return true;
}
