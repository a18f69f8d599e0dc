/*
 * Connects productions to a modal progress dialog that displays their task list.
 * ShowInProgressDialog returns a function that prepares a session and hands back the dialog's
 * owner, while ProduceDirectlyWithProgress keeps the dialog on its own stack for a single run. In
 * both, the production starts the dialog itself through runModal.
 */
#include "app/commands/ProductionProgress.h"

#include "production/session/DirectProduction.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "resources/StringTable.h"
#include "ui/toolkit/dialogs/ProgressDialog.h"

ShowProduction ShowInProgressDialog(wxWindow* parent, int titleId, int statusId)
{
    return [parent, titleId, statusId](ProductionExportJob& job, ProductionSession& session) {
        auto dialog = std::make_shared<ProgressDialog>(&job, false, parent);
        if (titleId)
            dialog->SetTitle(LoadResourceString(titleId));
        if (statusId) {
            dialog->SetStatusText(LoadResourceString(statusId));
            dialog->SetDetailText(LoadResourceString(statusId));
        }
        // The session receives plain pointers into the dialog, here and in runModal, so the
        // returned handle must be held for as long as the session may use them.
        session.progressDialog = &dialog->Tasks();
        session.runModal = [dialog = dialog.get()](ProgressTaskList&) { dialog->DoModal(); };
        // Handed back as an untyped owner: the holder keeps the dialog alive without knowing its
        // type.
        return std::shared_ptr<void>(std::move(dialog));
    };
}

bool ProduceDirectlyWithProgress(wxWindow* parent, const wxString& name, const ProductionSettings& settings,
                                 TimelineModel* model, ProductionExportJob& job, ProductionBackEnds* backEnds)
{
    // Declared before run, which points into it, so it is destroyed after run.
    ProgressDialog dialog(&job, false, parent);
    DirectProductionRun run;
    run.progress = &dialog.Tasks();
    run.backEnds = backEnds;
    run.runModal = [&dialog](ProgressTaskList&) { dialog.DoModal(); };
    return RunDirectProduction(name, settings, model, &job, run) != 0;
}
