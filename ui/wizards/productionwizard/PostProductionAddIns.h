#pragma once
// The production add-ins the user asked for when producing, run over the finished
// production once the user agreed: the wizard's add-in (kind 1) before the finishing
// add-in (kind 2).
#include <memory>

class AddInManager;
class ProductionSession;

struct PostProductionAddIns {
    bool wizardAddIn = false;
    // False: the wizard's add-in runs without a question.
    bool askWizardAddIn = true;
    bool finishingAddIn = false;
};

// Runs them over session with the sheet's manager, which is told about this production
// only while they run. A wizard add-in that is not installed is said so.
void RunPostProductionAddIns(ProductionSession& session, const std::shared_ptr<AddInManager>& manager,
                             const PostProductionAddIns& asked);
