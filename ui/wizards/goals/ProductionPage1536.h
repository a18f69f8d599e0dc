/*
 * Declares a page built around one slider that comes after the size page and stores its value
 * through Commit.
 */
#pragma once
// The audio quality page: a five-step level of the sound's quality.
#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class wxSlider;

class ProductionPage1536 : public ProductionWizardPage {
public:
    explicit ProductionPage1536(ProductionWizard* wizard);

    void OnSetActive() override;
    // Commit returns true in every case, so storing the level never keeps the user on this page.
    bool OnKillActive() override { return Commit(); }
    bool Commit() override;
    int OnWizardNext() override;
    int OnWizardBack() override { return WizardPage::GoalSize; }

    wxSlider* Level() const { return m_level; }

protected:
    void CreateControls() override;

private:
    wxSlider* m_level = nullptr;
};
