#pragma once
// The summary of the companion video of a player over MPEG-4 (type 14).
#include "ui/wizards/productionwizard/ProduceWizardPage.h"

class ProductionPage3175 : public ProduceWizardPage {
public:
    explicit ProductionPage3175(ProductionWizard* wizard);

    bool Commit() override;

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    uint32_t SummaryType() const override;
};
