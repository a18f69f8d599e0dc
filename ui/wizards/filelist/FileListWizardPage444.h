#pragma once
// The file-list wizard's last page: the output folder (typed, picked from the folders
// used before or browsed for), whether each output goes into a folder named after its
// file, and whether the report is shown at the end. Finish makes the folder and runs
// the batch; the wizard closes when it has run.
#include "ui/wizards/WizardSheetPage.h"

class FileListWizard;
class wxButton;
class wxCheckBox;
class wxComboBox;

class FileListWizardPage444 : public WizardSheetPage {
public:
    explicit FileListWizardPage444(FileListWizard* wizard);

    void OnSetActive() override;
    int OnWizardBack() override;
    FinishAnswer OnWizardFinish() override;

    wxComboBox* FolderBox() const { return m_folder; }
    wxButton* BrowseButton() const { return m_browse; }
    wxCheckBox* ShowReportCheck() const { return m_showReport; }
    wxCheckBox* SubFolderCheck() const { return m_subFolder; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;

private:
    void OnBrowse();

    FileListWizard& m_wizard;
    wxComboBox* m_folder = nullptr;
    wxButton* m_browse = nullptr;
    wxCheckBox* m_showReport = nullptr;
    wxCheckBox* m_subFolder = nullptr;
};
