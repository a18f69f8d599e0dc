/*
 * Base of the wizard's pages: it turns the template ids a page names into the page pointers
 * wxWizard asks for, and offers helpers for browse rows and trimmed field text.
 */
#include "ui/wizards/setup/SetupWizardPage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textentry.h>

#include "resources/StringTable.h"
#include "ui/wizards/setup/SetupWizard.h"
#include "ui/wizards/setup/SetupWizardIds.h"

SetupWizardPage::SetupWizardPage(SetupWizard* wizard, int templateId)
    : wxWizardPage(wizard), m_wizard(wizard), m_templateId(templateId)
{
}

wxWizardPage* SetupWizardPage::GetNext() const
{
    // Looked up on every call, so a page may change its answer while it is shown, as the source
    // page does.
    return m_wizard->PageOf(NextTemplate());
}

wxWizardPage* SetupWizardPage::GetPrev() const
{
    return m_wizard->PageOf(BackTemplate());
}

wxButton* SetupWizardPage::AddBrowseRow(wxSizer* sizer, wxWindow* field, wxWindowID buttonId)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* button = new wxButton(this, buttonId, LoadResourceString(IDS_SETUP_PAGE_BROWSE));
    // The field takes the spare width and the button keeps its own. The caller creates the field
    // and binds the button's id.
    row->Add(field, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(button, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(row, 0, wxEXPAND | wxBOTTOM, 8);
    return button;
}

wxString SetupWizardPage::TrimmedValue(const wxTextEntry* field)
{
    // Trim works on the string GetValue returned, so the text in the control stays as typed;
    // blanks inside it are kept.
    return field->GetValue().Trim(true).Trim(false);
}
