/*
 * Lets the user pick one of four exclusive choices for placing the outputs, plus a sub-option, a
 * text and one independent switch. The settings keep no single mode number but one flag per
 * choice, so the constructor derives the radio buttons from three flags and TransferDataFromWindow
 * splits them up again. In between, UpdateControls keeps the dependent controls in step with the
 * selected radio button. The record is written only when the dialog is accepted.
 */
#include "ui/wizards/productionwizard/ExtendedOptionsDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/productionwizard/ProductionInfoDialog.h"
#include "ui/wizards/core/ProductionWizardIds.h"

ExtendedOptionsDialog::ExtendedOptionsDialog(wxWindow* parent, ProductionSettings& settings)
    : DialogBase(parent, wxID_ANY, LoadResourceString(WizardText::ExtendedCaption)), m_settings(settings)
{
    const OutputListSettings& list = settings.outputList;
    m_none = new wxRadioButton(this, IDC_EXTENDED_NONE, LoadResourceString(WizardText::ExtendedNone),
                               wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_ownFolder = new wxRadioButton(this, IDC_EXTENDED_OWN_FOLDER, LoadResourceString(WizardText::ExtendedOwnFolder));
    m_info = new wxButton(this, IDC_EXTENDED_INFO, LoadResourceString(WizardText::ExtendedInfoButton));
    m_textOption = new wxRadioButton(this, IDC_EXTENDED_TEXT_OPTION, LoadResourceString(WizardText::ExtendedTextOption));
    m_text = new wxTextCtrl(this, IDC_EXTENDED_TEXT, list.ownFolderText);
    m_subOption = new wxCheckBox(this, IDC_EXTENDED_SUB_OPTION, LoadResourceString(WizardText::ExtendedSubOption));
    m_option3 = new wxRadioButton(this, IDC_EXTENDED_OPTION3, LoadResourceString(WizardText::ExtendedOption3));
    m_option6 = new wxCheckBox(this, IDC_EXTENDED_OPTION6, LoadResourceString(WizardText::ExtendedOption6));

    wxBoxSizer* content = ContentSizer();
    content->Add(m_none, 0, wxBOTTOM, 6);
    auto* ownRow = new wxBoxSizer(wxHORIZONTAL);
    ownRow->Add(m_ownFolder, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    ownRow->Add(m_info);
    content->Add(ownRow, 0, wxEXPAND | wxBOTTOM, 6);
    content->Add(m_textOption, 0, wxBOTTOM, 4);
    content->Add(m_text, 0, wxEXPAND | wxLEFT | wxBOTTOM, 20);
    content->Add(m_subOption, 0, wxLEFT | wxBOTTOM, 20);
    content->Add(m_option3, 0, wxBOTTOM, 12);
    content->Add(m_option6);
    FinishLayout(wxOK | wxCANCEL);

    // The first choice has no flag of its own: it is selected exactly when the other three flags
    // are all 0. Should a record hold several flags, the later SetValue(true) wins within the
    // radio group, so outputInOwnFolder and ownFolderOption5 both set show m_option3.
    m_none->SetValue(!list.ownFolderOption2 && !list.outputInOwnFolder && !list.ownFolderOption5);
    m_ownFolder->SetValue(list.outputInOwnFolder != 0);
    m_textOption->SetValue(list.ownFolderOption2 != 0);
    m_option3->SetValue(list.ownFolderOption5 != 0);
    m_subOption->SetValue(list.ownFolderOption3 != 0);
    // This flag is stored inverted: 0 in the record means a checked box. TransferDataFromWindow
    // inverts it again, and both places must change together.
    m_option6->SetValue(list.ownFolderOption6 == 0);
    for (wxRadioButton* radio : {m_none, m_ownFolder, m_textOption, m_option3})
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); });
    m_info->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The inner dialog receives the settings record itself. Choices made here are not in it
        // yet, because they are stored only on OK.
        ProductionInfoDialog dialog(this, m_settings);
        dialog.ShowModal();
    });
    // Setting a radio button from code sends no wxEVT_RADIOBUTTON, so the initial enabling has to
    // be done by hand.
    UpdateControls();
}

// Finds one of the four radio buttons by its control id. Other ids, including those of the two
// check boxes, give null.
wxRadioButton* ExtendedOptionsDialog::Choice(int controlId) const
{
    for (wxRadioButton* radio : {m_none, m_ownFolder, m_textOption, m_option3})
        if (radio->GetId() == controlId)
            return radio;
    return nullptr;
}

// Only enables and disables. A text or sub-option that becomes unavailable keeps its content, so
// switching between the choices loses nothing.
void ExtendedOptionsDialog::UpdateControls()
{
    m_info->Enable(m_ownFolder->GetValue());
    m_text->Enable(m_textOption->GetValue());
    m_subOption->Enable(m_textOption->GetValue());
}

bool ExtendedOptionsDialog::TransferDataFromWindow()
{
    const wxString text = m_text->GetValue();
    // An empty text for the text option is only warned about; Cancel stays here and
    // stores nothing.
    if (m_textOption->GetValue() && text.empty() &&
        GetUserPrompt().Ask(LoadResourceString(WizardText::ExtendedTextEmpty), PromptOkCancel | PromptIconWarning) ==
            AnswerCancel)
        return false;
    // The radio group lets at most one of the three placement flags become 1; all of them 0 stands
    // for the first choice. The text and the sub-option are stored whichever choice is selected,
    // so they show up again the next time the dialog opens.
    OutputListSettings& list = m_settings.outputList;
    list.outputInOwnFolder = m_ownFolder->GetValue() ? 1 : 0;
    list.ownFolderOption2 = m_textOption->GetValue() ? 1 : 0;
    list.ownFolderOption3 = m_subOption->GetValue() ? 1 : 0;
    list.ownFolderText = text;
    list.ownFolderOption6 = m_option6->GetValue() ? 0 : 1;
    list.ownFolderOption5 = m_option3->GetValue() ? 1 : 0;
    return true;
}
