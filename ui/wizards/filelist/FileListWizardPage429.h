#pragma once
// The file-list wizard's first page: the list of files to produce. Files come from
// the add button's file dialog or are dropped from the file manager (a dropped folder
// adds its own files, not those of its sub-folders); Remove and the Delete key take
// the selected rows out. A file that cannot be produced is refused with its name.
// Next checks the project files and lets the user go on without those that fail.
#include <vector>

#include "ui/wizards/WizardSheetPage.h"

class FileListWizard;
class wxButton;
class wxListCtrl;

class FileListWizardPage429 : public WizardSheetPage {
public:
    explicit FileListWizardPage429(FileListWizard* wizard);

    void OnSetActive() override;
    int OnWizardNext() override;

    // Adds path at the end of the list; false (after telling the user, unless silent)
    // when it cannot be produced.
    bool AddFile(const wxString& path, bool silent);
    // Adds the producible files of folder (of its sub-folders too with recurse) and
    // names those refused in one message.
    void AddFolder(const wxString& folder, bool recurse);
    // Takes the names of a drop: folders and files; false when none was taken.
    bool AddDropped(const wxArrayString& names);
    void RemoveSelected();

    wxListCtrl* FileList() const { return m_list; }
    wxButton* AddButton() const { return m_add; }
    wxButton* RemoveButton() const { return m_remove; }

protected:
    void CreateControls() override;

private:
    void OnAddFiles();
    void UpdateRemoveButton();
    // Appends the names of the producible files of folder to failures when refused.
    void ScanFolder(const wxString& folder, bool recurse, std::vector<wxString>& failures);

    FileListWizard& m_wizard;
    wxListCtrl* m_list = nullptr;
    wxButton* m_add = nullptr;
    wxButton* m_remove = nullptr;
};
