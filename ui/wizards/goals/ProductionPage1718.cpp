/*
 * Binds five check boxes to five integer fields of the tail options in the live settings.
 * Activation loads the boxes from the fields, a click writes its own field at once, and Commit
 * writes them all again before it runs the recommendation. Box, text and field are matched by
 * position alone, so the id list, the text list and the list in OptionField must keep the same
 * order.
 */
#include "ui/wizards/goals/ProductionPage1718.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/goals/GoalRoadContext.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadIds.h"

namespace {
constexpr int kOptionIds[] = {IDC_GOAL_OPTION1, IDC_GOAL_OPTION2, IDC_GOAL_OPTION3, IDC_GOAL_OPTION4,
                              IDC_GOAL_OPTION5};
constexpr int kOptionTexts[] = {28511, 28512, 28513, 28514, 28515};
constexpr int kOptionsTitle = 28509, kOptionsSubtitle = 28510;
} // namespace

ProductionPage1718::ProductionPage1718(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::GoalOptions, kOptionsTitle, kOptionsSubtitle, WizardHelp::GoalOptions)
{
}

// Returns a reference into the settings themselves, so assigning to it changes the production. The
// index is not checked and must stay below 5.
int& ProductionPage1718::OptionField(size_t index) const
{
    TailOptionSettings& tail = Settings().tailOptions;
    int* const fields[] = {&tail.goalOption1, &tail.goalOption2, &tail.goalOption3, &tail.goalOption4,
                           &tail.goalOption5};
    return *fields[index];
}

void ProductionPage1718::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    for (size_t i = 0; i < m_options.size(); ++i) {
        m_options[i] = new wxCheckBox(this, kOptionIds[i], LoadResourceString(kOptionTexts[i]));
        top->Add(m_options[i], 0, wxBOTTOM, 8);
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        m_options[i]->Bind(wxEVT_CHECKBOX, [this, i](wxCommandEvent&) { OptionField(i) = m_options[i]->GetValue(); });
    }
    SetSizer(top);
}

void ProductionPage1718::OnSetActive()
{
    Sheet().SetWizardButtons(WizardBackNext);
    for (size_t i = 0; i < m_options.size(); ++i)
        m_options[i]->SetValue(OptionField(i) != 0);
}

bool ProductionPage1718::Commit()
{
    for (size_t i = 0; i < m_options.size(); ++i)
        OptionField(i) = m_options[i]->GetValue() ? 1 : 0;
    // Runs after the loop so that the recommendation sees the boxes as they stand.
    RecommendForWizard(Wizard());
    return true;
}

int ProductionPage1718::OnWizardNext()
{
    return WizardPage::GoalSize;
}
