/*
 * Runs the requested add-ins over a production, the wizard's before the finishing one. The session
 * gets the manager before either of them runs, and the manager's callbacks are cleared once both
 * have had their turn. Each add-in runs only if it was asked for, loads and is of a kind the
 * manager has.
 */
#include "ui/wizards/productionwizard/PostProductionAddIns.h"

#include "platform/prompt/UserPrompt.h"
#include "production/addins/AddInManager.h"
#include "production/session/ProductionSession.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
constexpr int kRunWizardAddIn = 1359, kRunFinishingAddIn = 169;

bool Agreed(int question)
{
    return GetUserPrompt().Ask(LoadResourceString(question), PromptYesNo | PromptIconQuestion) == AnswerYes;
}
} // namespace

void RunPostProductionAddIns(ProductionSession& session, const std::shared_ptr<AddInManager>& manager,
                             const PostProductionAddIns& asked)
{
    if (!manager || !(asked.wizardAddIn || asked.finishingAddIn))
        return;
    // The add-ins ask this production about its outputs.
    session.SetAddInManager(manager.get(), manager, true);
    if (asked.wizardAddIn) {
        if (!manager->LoadAddIns() || !manager->HasKind(AddInManager::KindWizard))
            GetUserPrompt().Ask(LoadResourceString(WizardText::AddInMissing), PromptOk | PromptIconInformation);
        else if (!asked.askWizardAddIn || Agreed(kRunWizardAddIn))
            session.RunAddIns(AddInManager::KindWizard);
    }
    // The question comes before loading, so a refusal loads nothing here. Unlike the wizard's
    // add-in, a missing finishing add-in is passed over without a message.
    if (asked.finishingAddIn && Agreed(kRunFinishingAddIn) && manager->LoadAddIns() &&
        manager->HasKind(AddInManager::KindFinishing))
        session.RunAddIns(AddInManager::KindFinishing);
    manager->SetCallbacks(nullptr);
}
