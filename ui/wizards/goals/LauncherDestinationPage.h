#pragma once
// The destination of a video to hand on on a disc or stick: either the output's folder
// opens, with a launcher file written beside the output when its check is set, or the
// helper program starts and shows the outputs. With one output per item the helper
// gets them all and the launcher file is not offered.
#include "ui/wizards/goals/DestinationPage.h"

class wxCheckBox;
class wxRadioButton;

class LauncherDestinationPage : public DestinationPage {
public:
    explicit LauncherDestinationPage(ProductionWizard* wizard);

    FinishAnswer OnWizardFinish() override;

    wxRadioButton* FolderChoice() const { return m_folder; }
    wxRadioButton* HelperChoice() const { return m_helper; }
    wxCheckBox* LauncherFileCheck() const { return m_launcherFile; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    void ShowFields() override;

private:
    bool OneOutputPerItem() const;
    std::vector<wxString> Outputs() const;
    bool WriteLauncherFile() const;
    // Beside a rendered AVI file: the shipped note on playing it.
    bool CopyRenderNote() const;
    bool StartHelper() const;

    wxRadioButton* m_folder = nullptr;
    wxRadioButton* m_helper = nullptr;
    wxCheckBox* m_launcherFile = nullptr;
};
