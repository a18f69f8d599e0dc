#pragma once
// The goal road's output location page, where the goal and preset roads meet: the
// output's name and folder and the output options. Outside preset mode it takes the
// recommended output type with the goal's defaults; Next checks the name and folder
// and asks before replacing files, then the finish page follows.
#include "ui/wizards/productionwizard/ProductionPage244.h"

class ProductionPage1538 : public ProductionPage244 {
public:
    explicit ProductionPage1538(ProductionWizard* wizard);

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
    FinishAnswer OnWizardFinish() override { return FinishAnswer::Stay; }

protected:
    void PrepareChapters() override;
};
