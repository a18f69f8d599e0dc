#pragma once
// The QuickTime movie page: the summary of the movie settings and the button that
// opens the movie exporter's own settings dialog.
#include "ui/wizards/productionwizard/ProduceWizardPage.h"

class wxButton;

class ProductionPage249 : public ProduceWizardPage {
public:
    explicit ProductionPage249(ProductionWizard* wizard);

    bool Commit() override;
    void OnMovieSettings();

protected:
    void CreateControls() override;
    void OnInitDialog() override;
    void UpdateControls() override;

private:
    wxButton* m_settings = nullptr;
};
