#pragma once
// The goal road's feature page: the chapter page with a header and an explanation
// chosen by the road (a table of contents, or a video per chapter for the goals that
// hand videos on).
#include "ui/wizards/productionwizard/CheckTreePage.h"

class ProductionPage1761 : public CheckTreePage {
public:
    explicit ProductionPage1761(ProductionWizard* wizard);

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

protected:
    void ShowControlsForOutput() override;
};
