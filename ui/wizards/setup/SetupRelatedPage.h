#pragma once
// Set-up wizard page for a player output: lists the files that go into the package
// with it (the output, its page and the related files found beside it).
#include <vector>

#include "ui/wizards/setup/SetupWizardIds.h"
#include "ui/wizards/setup/SetupWizardPage.h"

class wxListCtrl;

class SetupRelatedPage : public SetupWizardPage {
public:
    explicit SetupRelatedPage(SetupWizard* wizard);

    int NextTemplate() const override { return IDD_SETUP_FINISH; }
    int BackTemplate() const override { return IDD_SETUP_SOURCE; }
    void OnSetActive() override;

    void Prepare(const wxString& source, const wxString& companion, std::vector<wxString> relatedFiles);
    const wxString& Companion() const { return m_companion; }
    const std::vector<wxString>& RelatedFiles() const { return m_related; }
    wxListCtrl* List() const { return m_list; }

private:
    wxListCtrl* m_list;
    wxString m_source;
    wxString m_companion;
    std::vector<wxString> m_related;
};
