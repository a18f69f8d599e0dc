#pragma once
// The goal options page: what matters for the video (the web, quality, a small file,
// speech, stereo). Each option is written as it is clicked; leaving the page
// recommends the output type and shows why.
#include <array>

#include "ui/wizards/productionwizard/ProductionWizardPage.h"
#include "ui/wizards/core/GoalRoadIds.h"

class wxCheckBox;
class wxStaticText;

class ProductionPage1718 : public ProductionWizardPage {
public:
    explicit ProductionPage1718(ProductionWizard* wizard);

    void OnSetActive() override;
    bool OnKillActive() override { return Commit(); }
    bool Commit() override;
    int OnWizardNext() override;
    int OnWizardBack() override { return WizardPage::GoalChoice; }

protected:
    void CreateControls() override;

private:
    int& OptionField(size_t index) const;

    std::array<wxCheckBox*, 5> m_options{};
};
