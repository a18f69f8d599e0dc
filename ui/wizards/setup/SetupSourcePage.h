#pragma once
// First page of the set-up wizard: the file to pack and the package to make. Choosing
// the file sorts it into a source kind, which decides the next page.
#include "ui/wizards/setup/SetupSourceKind.h"
#include "ui/wizards/setup/SetupWizardPage.h"

class wxComboBox;
class wxTextCtrl;

class SetupSourcePage : public SetupWizardPage {
public:
    explicit SetupSourcePage(SetupWizard* wizard);

    int NextTemplate() const override;
    int BackTemplate() const override { return 0; }
    bool LeaveForward() override;
    void OnSetActive() override;

    SetupSourceKind Kind() const { return m_kind; }
    wxString SourcePath() const;
    wxString PackagePath() const;
    // Sorts path as a chosen source; with setFields the package path follows it. False
    // (after a message, nothing changed) for a player output without its page.
    bool Classify(const wxString& path, bool setFields);

    wxComboBox* SourceBox() const { return m_sourceBox; }
    wxTextCtrl* PackageField() const { return m_packageField; }

private:
    void OnBrowseSource(wxCommandEvent& event);
    void OnBrowsePackage(wxCommandEvent& event);
    void OnSourceSelected(wxCommandEvent& event);
    // Refuses the page's fields with stringId (focus on field, when given).
    bool Refuse(int stringId, wxWindow* field, const wxString& argument = {});
    bool ConfirmPackagePath(const wxString& package);

    wxComboBox* m_sourceBox;
    wxTextCtrl* m_packageField;
    SetupSourceKind m_kind = SetupSourceKind::OtherFile;
    wxString m_classifiedPath;
};
