/*
 * Adapts the general output location page to the goal road. It fills in the goal's output type and
 * defaults before the base page shows itself, and passes the checked path on through outputPath,
 * which the finish page produces to. When a preset is in use its own settings stand, and going
 * back undoes them.
 */
#include "ui/wizards/goals/ProductionPage1538.h"

#include "document/settings/ProductionSettings.h"
#include "ui/wizards/goals/GoalRoadContext.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadIds.h"

namespace {
constexpr int kLocationTitle = 28524, kLocationSubtitle = 28525;
} // namespace

ProductionPage1538::ProductionPage1538(ProductionWizard* wizard)
    : ProductionPage244(wizard, WizardPage::GoalLocation, kLocationTitle, kLocationSubtitle, WizardHelp::GoalLocation)
{
}

void ProductionPage1538::OnSetActive()
{
    ProductionSettings& settings = Settings();
    if (!Wizard().presetInUse) {
        // This runs at each activation, so the defaults are applied again when the user returns
        // here. The type is set first, and both steps come before the base page reads the
        // settings.
        settings.output.format.outputType = static_cast<uint32_t>(settings.tailOptions.goalOutputType);
        ApplyGoalDefaults(settings, GoalJobFactsOf(Wizard()), TimelineFactsOf(Wizard()).highDataRate);
    }
    ProductionPage244::OnSetActive();
    Sheet().SetWizardButtons(WizardBackNext);
}

void ProductionPage1538::PrepareChapters()
{
    // The goal road has built them on its chapter page, when it has one; a preset that
    // asks for a table of contents or a video per chapter gets them here.
    const OutputListSettings& list = Settings().outputList;
    if (Wizard().presetInUse && (list.companionRequested || list.companionConfirmed))
        ProductionPage244::PrepareChapters();
}

int ProductionPage1538::OnWizardNext()
{
    const std::optional<wxString> path = PrepareOutput();
    if (!path)
        return WizardPage::Stay;
    Settings().tailOptions.outputPath = *path;
    return WizardPage::GoalFinish;
}

int ProductionPage1538::OnWizardBack()
{
    ProductionWizard& wizard = Wizard();
    // Taken before the settings are put back, so the way back is worked out from the state this
    // page was left in and not from the restored copy.
    const GoalRoadFlow::RoadState state = RoadStateOf(wizard);
    if (wizard.presetInUse) {
        *wizard.settings = wizard.presetCopy;
        wizard.HideHistoryButton();
    }
    return GoalRoadFlow::LocationBack(state);
}
