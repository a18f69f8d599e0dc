#pragma once
// The file-list wizard's per-file preset page: one row per file with the preset it is
// produced with, chosen in a drop-down list over the preset cell. Each time the page
// opens every file starts with the first preset; the preset manager can be opened
// from here, and a file whose preset was deleted there falls back to the first one.
#include "ui/wizards/WizardSheetPage.h"

class FileListView;
class FileListWizard;
class wxButton;
class wxListEvent;

class FileListWizardPage430 : public WizardSheetPage {
public:
    explicit FileListWizardPage430(FileListWizard* wizard);

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

    FileListView* FileList() const { return m_list; }
    wxButton* ManageButton() const { return m_manage; }

protected:
    void CreateControls() override;

private:
    void OnCellEdited(wxListEvent& event);
    void OnManagePresets();
    // Shows file index's preset in its row.
    void ShowPreset(int index);

    FileListWizard& m_wizard;
    FileListView* m_list = nullptr;
    wxButton* m_manage = nullptr;
};
