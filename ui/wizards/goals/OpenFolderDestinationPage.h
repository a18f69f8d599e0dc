#pragma once
// The destination page of goals without an action of their own: opens the output's
// folder when its check is set.
#include "ui/wizards/goals/DestinationPage.h"

class wxCheckBox;

class OpenFolderDestinationPage : public DestinationPage {
public:
    OpenFolderDestinationPage(ProductionWizard* wizard, int templateId);

    FinishAnswer OnWizardFinish() override;
    wxCheckBox* OpenFolderCheck() const { return m_openFolder; }

protected:
    void CreateControls() override;
    void ShowFields() override;

private:
    wxCheckBox* m_openFolder = nullptr;
};
