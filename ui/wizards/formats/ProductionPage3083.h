#pragma once
// The MPEG-4 page (type 12): which of four variants the movie is made as.
#include "ui/wizards/productionwizard/ProduceWizardPage.h"

class wxChoice;

class ProductionPage3083 : public ProduceWizardPage {
public:
    explicit ProductionPage3083(ProductionWizard* wizard);

    void OnSetActive() override;
    bool Commit() override;
    wxChoice* VariantChoice() const { return m_variant; }

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    void UpdateControls() override;

private:
    void SelectVariant();

    wxChoice* m_variant = nullptr;
};
