/*
 * Gives a production session its add-in manager and runs add-ins picked by a bit mask of kinds.
 * SetAddInManager has to come first: without a manager both run methods return E_FAIL, unless the
 * production is a recorded one, which they skip with S_OK. RunFinishingAddIns works from the
 * settings instead and passes RunAddIns one kind at a time.
 */
#include "production/addins/AddInHostCallbacks.h"
#include "production/addins/AddInManager.h"
#include "production/session/ProductionIds.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "platform/thread/UiDispatcher.h"
#include "resources/AskUser.h"

namespace {

constexpr int kKinds[] = {AddInManager::KindWizard, AddInManager::KindFinishing, AddInManager::KindPublishing};

} // namespace

void ProductionSession::SetAddInManager(AddInManager* manager, std::shared_ptr<AddInManager> holder,
                                        bool giveCallbacks)
{
    // The run methods use the raw pointer; the holder only shares ownership, so a caller that
    // passes an empty holder must keep the manager alive itself.
    addInManager = manager;
    addInManagerHolder = std::move(holder);
    if (!giveCallbacks || !manager)
        return;
    if (!hostCallbacks)
        hostCallbacks = std::make_unique<AddInHostCallbacks>(this, fileSet.get());
    manager->SetCallbacks(hostCallbacks.get());
}

HResult ProductionSession::LoadAndRunAddIns(int kinds)
{
    if (recordedProduction)
        return S_OK;
    if (!addInManager || !addInManager->LoadAddIns())
        return E_FAIL;
    bool ok = true;
    // The wizard's add-in is optional; the others are asked for by name of kind.
    if ((kinds & AddInManager::KindWizard) && addInManager->HasKind(AddInManager::KindWizard))
        ok = addInManager->LoadAndRun(addInManager->FindByKind(AddInManager::KindWizard)) != 0;
    // The call stands before the test of ok, so a failed finishing add-in does not keep the
    // publishing one from running.
    for (const int kind : {AddInManager::KindFinishing, AddInManager::KindPublishing})
        if (kinds & kind)
            ok = addInManager->LoadAndRun(addInManager->FindByKind(kind)) != 0 && ok;
    return ok ? S_OK : E_FAIL;
}

HResult ProductionSession::RunAddIns(int kinds)
{
    if (recordedProduction)
        return S_OK;
    if (!addInManager)
        return E_FAIL;
    bool ok = true;
    for (const int kind : kKinds) {
        // An absent kind is skipped without clearing ok, so a mask with no installed kind still
        // returns S_OK.
        if (!(kinds & kind) || !addInManager->HasKind(kind))
            continue;
        const int index = addInManager->FindByKind(kind);
        ok = addInManager->RunAddIn(index, addInsInDialog ? progressDialog : nullptr) && ok;
        addInManager->ConfigureAddIn(index);
    }
    return ok ? S_OK : E_FAIL;
}

void ProductionSession::RunFinishingAddIns()
{
    if (!addInFinishing || !addInsInDialog || AddInStageOf(*settings) != kAddInStageInList)
        return;
    if (settings->general.runAddInOption) {
        if (addInManager && addInManager->HasKind(AddInManager::KindWizard))
            RunAddIns(AddInManager::KindWizard);
        else
            GetUiDispatcher().Post([] { AskUser(PromptOk | PromptIconError, IDS_ADDIN_NOT_INSTALLED); });
    }
    if (settings->general.runSecondAddIn)
        RunAddIns(AddInManager::KindFinishing);
    if (settings->tailOptions.addInFileEnabled)
        RunAddIns(AddInManager::KindPublishing);
}
