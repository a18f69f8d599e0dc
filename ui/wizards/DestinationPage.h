#pragma once
// The last page of the goal road: what happens to the produced output. This one
// opens the output's folder with the desktop's opener when its check is set; Back
// returns to the hand-off page.
#include "ui/wizards/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class wxCheckBox;

class DestinationPage : public ProductionWizardPage {
public:
    DestinationPage(ProductionWizard* wizard, int templateId);

    // The produced output's path and the production's summary.
    void SetTexts(const wxString& outputPath, const wxString& summary);

    void OnSetActive() override;
    int OnWizardBack() override { return WizardPage::GoalHandOff; }
    FinishAnswer OnWizardFinish() override;

    wxCheckBox* OpenFolderCheck() const { return m_openFolder; }
    // Opens the output's folder; false when there is none or the opener failed.
    bool OpenOutputFolder() const;

protected:
    void CreateControls() override;

private:
    int& OpenFolderField() const;

    wxCheckBox* m_openFolder = nullptr;
    wxString m_outputPath;
    wxString m_summary;
};
