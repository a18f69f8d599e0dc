#pragma once
// The goal road's finish page: a summary of what will be produced. Finish produces
// from here and, on the goal road, keeps the wizard open on the hand-off page with
// the summary and the produced file.
#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class wxButton;
class wxTextCtrl;

class ProductionPage1544 : public ProductionWizardPage {
public:
    explicit ProductionPage1544(ProductionWizard* wizard);

    void OnSetActive() override;
    int OnWizardBack() override { return WizardPage::GoalLocation; }
    FinishAnswer OnWizardFinish() override;

    wxTextCtrl* Summary() const { return m_summary; }
    wxButton* ChangeOptionsButton() const { return m_changeOptions; }

protected:
    void CreateControls() override;

private:
    wxString GoalLines() const;
    void ShowSummary();
    // A second wizard over the format pages, opened at the page of the output type, on
    // a copy of the settings that replaces them when it finishes.
    void EditFormatOptions();

    wxTextCtrl* m_summary = nullptr;
    wxButton* m_changeOptions = nullptr;
};
