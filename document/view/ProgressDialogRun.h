#pragma once
// The program's window for long document work (packages, the media copy): each run
// shows a ProgressDialog, runs the work behind it and closes when the work ends. The
// program installs these runs once at start-up; without them the document runs its
// work without a window.
#include <memory>

#include "document/package/ModalProgressRun.h"
#include "ui/toolkit/dialogs/ProgressDialog.h"

class ProgressDialogRun : public ModalProgressRun {
public:
    ProgressDialogRun();
    // Destroys the dialog, whose task list joins the worker first.
    ~ProgressDialogRun() override;

    ProgressTaskList& Tasks() override { return m_dialog->Tasks(); }
    // Shows the dialog modally until the run has ended.
    void RunModal() override { m_dialog->DoModal(); }
    ProgressDialog& Dialog() { return *m_dialog; }

private:
    std::unique_ptr<ProgressDialog> m_dialog;
};

// Makes every long document operation run behind a ProgressDialog. UI thread, once
// the wx application is up.
void InstallProgressDialogRuns();
