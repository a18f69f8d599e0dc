#pragma once
// The goal road's finish page: a summary of what will be produced. Finish produces
// from here and, on the goal road, keeps the wizard open on the hand-off page with
// the summary and the produced file.
#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class wxTextCtrl;

class ProductionPage1544 : public ProductionWizardPage {
public:
    explicit ProductionPage1544(ProductionWizard* wizard);

    void OnSetActive() override;
    int OnWizardBack() override { return WizardPage::GoalLocation; }
    FinishAnswer OnWizardFinish() override;

    wxTextCtrl* Summary() const { return m_summary; }

protected:
    void CreateControls() override;

private:
    wxString GoalLines() const;

    wxTextCtrl* m_summary = nullptr;
};
