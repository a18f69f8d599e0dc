#pragma once
// The goal road's size page: the output frame size, proposed from standard sizes
// fitted to the project and the goal, or picked in the size dialog, with a warning
// when it is too large for the goal, and a five-step size level.
#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"
#include "ui/wizards/core/GoalSizeList.h"

class wxButton;
class wxSlider;
class wxStaticText;

class ProductionPage1534 : public ProductionWizardPage {
public:
    explicit ProductionPage1534(ProductionWizard* wizard);

    void OnSetActive() override;
    bool OnKillActive() override { return Commit(); }
    bool Commit() override;
    int OnWizardNext() override;
    int OnWizardBack() override { return WizardPage::GoalOptions; }

    wxSlider* Level() const { return m_level; }
    wxButton* ChooseButton() const { return m_choose; }
    GoalFrameSize ChosenSize() const { return m_chosen; }
    const GoalSizeChoices& Choices() const { return m_choices; }
    wxStaticText* Warning() const { return m_warning; }

protected:
    void CreateControls() override;

private:
    void ChooseSize();
    void UpdateSizeTexts();

    wxSlider* m_level = nullptr;
    wxStaticText* m_projectSize = nullptr;
    wxStaticText* m_chosenSize = nullptr;
    wxStaticText* m_warning = nullptr;
    wxButton* m_choose = nullptr;
    GoalFrameSize m_project;
    GoalFrameSize m_chosen;
    GoalSizeChoices m_choices;
    bool m_userChose = false;
    int m_goalAtChoice = -1;
};
