/*
 * Collects one required file path and an optional second one, and lets the user go on only when
 * the needed files exist. The include box governs the second field: ApplyIncludeRule enables the
 * field and its button, and LeaveForward checks the second path only while the box is ticked. The
 * finish page later reads the paths and the box through the getters.
 */
#include "ui/wizards/setup/SetupExtraFilesPage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"

SetupExtraFilesPage::SetupExtraFilesPage(SetupWizard* wizard) : SetupWizardPage(wizard, IDD_SETUP_EXTRA_FILES)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(IDS_SETUP_PAGE_FIRST_EXTRA)), 0, wxBOTTOM, 4);
    m_first = new wxTextCtrl(this, IDC_SETUP_FIRST_EXTRA, wxString(), wxDefaultPosition, wxSize(360, -1));
    AddBrowseRow(sizer, m_first, IDC_SETUP_FIRST_EXTRA_BROWSE);
    m_includeSecond = new wxCheckBox(this, IDC_SETUP_INCLUDE_SECOND, LoadResourceString(IDS_SETUP_PAGE_INCLUDE_SECOND));
    sizer->Add(m_includeSecond, 0, wxBOTTOM, 4);
    m_second = new wxTextCtrl(this, IDC_SETUP_SECOND_EXTRA);
    // Only this button is kept, since the first row is never disabled.
    m_secondBrowse = AddBrowseRow(sizer, m_second, IDC_SETUP_SECOND_EXTRA_BROWSE);
    SetSizerAndFit(sizer);

    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ApplyIncludeRule(); }, IDC_SETUP_INCLUDE_SECOND);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        Browse(m_first, IDS_SETUP_FIRST_EXTRA_TITLE, IDS_SETUP_FIRST_EXTRA_FILTER);
    }, IDC_SETUP_FIRST_EXTRA_BROWSE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        Browse(m_second, IDS_SETUP_SECOND_EXTRA_TITLE, IDS_SETUP_SECOND_EXTRA_FILTER);
    }, IDC_SETUP_SECOND_EXTRA_BROWSE);
}

void SetupExtraFilesPage::SetPaths(const wxString& first, const wxString& second)
{
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_first->ChangeValue(first);
    m_second->ChangeValue(second);
}

wxString SetupExtraFilesPage::FirstPath() const
{
    return TrimmedValue(m_first);
}

wxString SetupExtraFilesPage::SecondPath() const
{
    // Returns the text even while the field is disabled, so callers have to ask IncludesSecond as
    // well.
    return TrimmedValue(m_second);
}

bool SetupExtraFilesPage::IncludesSecond() const
{
    return m_includeSecond->GetValue();
}

void SetupExtraFilesPage::ApplyIncludeRule()
{
    // Disabling keeps the typed path, so ticking the box again brings it back into use.
    m_second->Enable(IncludesSecond());
    m_secondBrowse->Enable(IncludesSecond());
}

void SetupExtraFilesPage::Browse(wxTextCtrl* field, int titleId, int filterId)
{
    FileChoice choice;
    choice.title = LoadResourceString(titleId);
    choice.filter = LoadResourceString(filterId);
    // No choice means an empty optional, and the field then keeps its old text.
    if (const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice))
        field->ChangeValue(*chosen);
}

bool SetupExtraFilesPage::LeaveForward()
{
    const wxString first = FirstPath();
    // The user can type into the field as well as browse, so the path is tested here, at the last
    // moment before leaving. Focus goes to the field at fault.
    if (first.empty() || !FileExists(first)) {
        AskUser(PromptOk, IDS_SETUP_FIRST_EXTRA_MISSING);
        m_first->SetFocus();
        return false;
    }
    const wxString second = SecondPath();
    // A bad path left in the disabled second field does not block the wizard, because the box is
    // tested first.
    if (IncludesSecond() && (second.empty() || !FileExists(second))) {
        AskUser(PromptOk, IDS_SETUP_SECOND_EXTRA_MISSING);
        m_second->SetFocus();
        return false;
    }
    return true;
}
