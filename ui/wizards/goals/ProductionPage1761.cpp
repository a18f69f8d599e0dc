/*
 * Dresses the shared chapter tree page for the goal road. On activation it works out from the goal
 * and the output type whether chapters become separate videos, picks header and explanation to
 * match, and then lets CheckTreePage do its own activation. The road's flow rules decide the
 * neighbouring pages.
 */
#include "ui/wizards/goals/ProductionPage1761.h"

#include <algorithm>

#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/goals/GoalRoadContext.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadFlow.h"
#include "ui/wizards/core/GoalRoadIds.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
constexpr int kContentsTitle = 2014, kContentsSubtitle = 2015, kVideosTitle = 2016, kVideosSubtitle = 2017,
              kVideosText = 2018, kContentsText = 2019;
constexpr int kFeatureHelp = 9869788;
} // namespace

ProductionPage1761::ProductionPage1761(ProductionWizard* wizard) : CheckTreePage(wizard, WizardPage::GoalFeatures)
{
    SetHeaderIds(kContentsTitle, kContentsSubtitle);
    SetHelpId(kFeatureHelp);
}

void ProductionPage1761::OnSetActive()
{
    ProductionSettings& settings = Settings();
    const int goal = settings.tailOptions.productionGoal;
    // Mail and the disc hand videos on: their chapters become videos of their own.
    const bool videosPerChapter = !IsPlayerOutputChosen() && (goal == GoalRoadFlow::GoalMail || goal == GoalRoadFlow::GoalDisc);
    // The flag is set here and not cleared when the other case applies.
    if (videosPerChapter)
        settings.outputList.companionConfirmed = 1;
    SetHeaderIds(videosPerChapter ? kVideosTitle : kContentsTitle, videosPerChapter ? kVideosSubtitle : kContentsSubtitle);
    ExplanationText()->SetLabel(LoadResourceString(videosPerChapter ? kVideosText : kContentsText));
    // Wrap breaks the label's current text, so it has to follow SetLabel. The floor of 200 keeps
    // the lines readable while the page is still narrow.
    ExplanationText()->Wrap(std::max(GetClientSize().x, 200));
    CheckTreePage::OnSetActive();
}

void ProductionPage1761::ShowControlsForOutput()
{
    const int variant = ChapterTreeRules::FeatureControlsVariant(Settings());
    // A negative variant means there is nothing to fill, and the tree stays as it is.
    if (variant >= 0)
        FillTree(variant);
}

int ProductionPage1761::OnWizardNext()
{
    return GoalRoadFlow::FeatureNext();
}

int ProductionPage1761::OnWizardBack()
{
    return GoalRoadFlow::FeatureBack(RoadStateOf(Wizard()));
}
