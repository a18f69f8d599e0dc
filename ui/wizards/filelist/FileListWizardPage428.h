#pragma once
// The file-list wizard's preset page: one preset for every file (picked from the
// list, with a button that opens the preset manager) or a preset per file, chosen on
// the next page. Without presets only the manager is offered.
#include "ui/wizards/WizardSheetPage.h"

class FileListWizard;
class wxButton;
class wxChoice;
class wxRadioButton;

class FileListWizardPage428 : public WizardSheetPage {
public:
    explicit FileListWizardPage428(FileListWizard* wizard);

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

    wxRadioButton* OneForAllRadio() const { return m_oneForAll; }
    wxRadioButton* PerFileRadio() const { return m_perFile; }
    wxChoice* PresetChoice() const { return m_presets; }
    wxButton* ManageButton() const { return m_manage; }

protected:
    void CreateControls() override;

private:
    void OnModeChosen(bool perFile);
    void OnManagePresets();

    FileListWizard& m_wizard;
    wxRadioButton* m_oneForAll = nullptr;
    wxRadioButton* m_perFile = nullptr;
    wxChoice* m_presets = nullptr;
    wxButton* m_manage = nullptr;
};
