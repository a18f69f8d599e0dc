#pragma once
// The goal choice page, the goal road's first page: what the video is for. The goal
// decides the road: a disc goes straight to the output location with the project's
// size, a device's movie likewise at 320 x 240, the others ask for their options.
#include <array>

#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class wxRadioButton;

class ProductionPage1518 : public ProductionWizardPage {
public:
    explicit ProductionPage1518(ProductionWizard* wizard);

    void OnSetActive() override;
    bool OnKillActive() override { return Commit(); }
    bool Commit() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

    // The goal of the checked button; the custom road's when none is checked.
    int CheckedGoal() const;

protected:
    void CreateControls() override;

private:
    std::array<wxRadioButton*, 6> m_goals{};
};
