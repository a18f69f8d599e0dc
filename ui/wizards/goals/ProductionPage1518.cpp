/*
 * Asks what the video is for and prepares the settings for the road that follows. The radio
 * buttons are built from one table and read back through CheckedGoal, which Commit uses to store
 * the goal. OnWizardNext commits first, clears or presets the output options that depend on the
 * goal, and then lets GoalChoiceNext name the next page.
 */
#include "ui/wizards/goals/ProductionPage1518.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/goals/GoalRoadContext.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadIds.h"

namespace {

using namespace GoalRoadFlow;

struct GoalButton {
    int id;
    int goal;
    int text;
};
// Entry i describes button m_goals[i], and the loops run to the size of m_goals, so the table and
// that array must keep the same length and order. The first entry starts the radio group and is
// the default.
constexpr GoalButton kGoalButtons[] = {
    {IDC_GOAL_WEB, GoalWeb, 28501},    {IDC_GOAL_MAIL, GoalMail, 28502},   {IDC_GOAL_SHARE, GoalShare, 28503},
    {IDC_GOAL_STREAM, GoalStream, 28504}, {IDC_GOAL_DISC, GoalDisc, 28505}, {IDC_GOAL_MOVIE, GoalMovie, 28506},
};
constexpr int kGoalTitle = 28507, kGoalSubtitle = 28508;
constexpr int kMovieWidth = 320, kMovieHeight = 240;

} // namespace

ProductionPage1518::ProductionPage1518(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::GoalChoice, kGoalTitle, kGoalSubtitle, WizardHelp::GoalChoice)
{
}

void ProductionPage1518::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    for (size_t i = 0; i < m_goals.size(); ++i) {
        m_goals[i] = new wxRadioButton(this, kGoalButtons[i].id, LoadResourceString(kGoalButtons[i].text),
                                       wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        top->Add(m_goals[i], 0, wxBOTTOM, 8);
    }
    SetSizer(top);
}

void ProductionPage1518::OnSetActive()
{
    Sheet().SetWizardButtons(WizardBackNext);
    Wizard().HideHistoryButton();
    ProductionSettings& settings = Settings();
    if (settings.output.format.outputType == 10)
        settings.output.format.outputType = 0;
    const int goal = settings.tailOptions.productionGoal;
    for (size_t i = 0; i < m_goals.size(); ++i)
        if (kGoalButtons[i].goal == goal || (i == 0 && goal == GoalNone))
            m_goals[i]->SetValue(true);
}

int ProductionPage1518::CheckedGoal() const
{
    for (size_t i = 0; i < m_goals.size(); ++i)
        if (m_goals[i] && m_goals[i]->GetValue())
            return kGoalButtons[i].goal;
    return GoalNone;
}

bool ProductionPage1518::Commit()
{
    ProductionSettings& settings = Settings();
    settings.tailOptions.productionGoal = CheckedGoal();
    settings.outputList.outputListOption1487 = CheckedGoal() == GoalWeb ? 1 : 0;
    return true;
}

int ProductionPage1518::OnWizardNext()
{
    Commit();
    // Without a job or a model the goal is stored, but the output options stay untouched and the
    // wizard takes its next page in order.
    if (!Job() || !Wizard().model)
        return WizardPage::NextInOrder;
    ProductionSettings& settings = Settings();
    const int goal = CheckedGoal();
    if (goal != GoalWeb) {
        settings.outputList.outputInOwnFolder = 0;
        settings.outputList.ownFolderOption2 = 0;
        settings.outputList.ownFolderOption5 = 0;
        settings.outputList.companionRequested = 0;
    }
    OutputFormatRecord& format = settings.output.format;
    if (goal == GoalDisc) {
        RecommendForWizard(Wizard());
        // The project's own size.
        format.sizeMode = 0;
        format.sizeOption294 = 1;
    } else if (goal == GoalMovie) {
        RecommendForWizard(Wizard());
        // Set after the recommendation, so this fixed size holds whatever that call has put into
        // the format.
        format.sizeMode = 2;
        format.customWidth = kMovieWidth;
        format.customHeight = kMovieHeight;
    }
    // Cleared for the web goal too, which keeps its request above: a confirmation from an earlier
    // pass does not carry over.
    settings.outputList.companionConfirmed = 0;
    Wizard().ShowHistoryButton();
    return GoalChoiceNext(goal, RoadStateOf(Wizard()));
}

int ProductionPage1518::OnWizardBack()
{
    return WizardPage::Start;
}
