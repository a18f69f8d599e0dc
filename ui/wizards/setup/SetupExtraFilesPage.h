#pragma once
// Set-up wizard page for a file of any other kind: the further file the package opens
// and, optionally, a second one.
#include "ui/wizards/setup/SetupWizardIds.h"
#include "ui/wizards/setup/SetupWizardPage.h"

class wxCheckBox;
class wxTextCtrl;

class SetupExtraFilesPage : public SetupWizardPage {
public:
    explicit SetupExtraFilesPage(SetupWizard* wizard);

    int NextTemplate() const override { return IDD_SETUP_FINISH; }
    int BackTemplate() const override { return IDD_SETUP_SOURCE; }
    bool LeaveForward() override;
    void OnSetActive() override { ApplyIncludeRule(); }

    void SetPaths(const wxString& first, const wxString& second);
    wxString FirstPath() const;
    wxString SecondPath() const;
    bool IncludesSecond() const;

    wxTextCtrl* FirstField() const { return m_first; }
    wxTextCtrl* SecondField() const { return m_second; }
    wxCheckBox* IncludeSecondBox() const { return m_includeSecond; }

private:
    void ApplyIncludeRule();
    void Browse(wxTextCtrl* field, int titleId, int filterId);

    wxTextCtrl* m_first;
    wxCheckBox* m_includeSecond;
    wxTextCtrl* m_second;
    wxWindow* m_secondBrowse;
};
