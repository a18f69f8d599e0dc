#pragma once
// The modal dialog every long operation runs behind: two bars (overall and current
// step), a status line, a detail line with the step counter, Cancel, and an optional
// notification-area icon. The work and its bookkeeping live in ProgressTaskList; the
// dialog starts the run when it opens, polls the owner every 100 ms, asks before
// cancelling, and closes when the run ends.
#include <chrono>

#include <wx/timer.h>

#include "ui/toolkit/dialogs/DialogBase.h"
#include "ui/toolkit/services/TrayIcon.h"
#include "ui/toolkit/core/ProgressTaskList.h"
#include "ui/toolkit/core/ToolkitIds.h"

class ProgressBar;
class wxStaticText;

class ProgressDialog : public DialogBase, private ProgressView {
public:
    ProgressDialog(ProgressOwner* owner, bool trayOption, wxWindow* parent, wxWindowID templateId = IDD_PROGRESS);
    ~ProgressDialog() override;

    // Set-up before DoModal, forwarded to the task list.
    void SetTitle(const wxString& title) override;
    void SetStatusText(const wxString& text) { m_tasks.SetStatusText(text); }
    void SetDetailText(const wxString& text) { m_tasks.SetDetailText(text); }
    void SetTotal(int64_t total) { m_tasks.SetTotal(total); }
    void SetWorker(std::function<unsigned()> batchRoutine) { m_tasks.SetWorker(std::move(batchRoutine)); }
    void AddOutputEntry(const ProgressDialogEntry& entry) { m_tasks.AddOutputEntry(entry); }
    void SetProgress(int64_t position) { m_tasks.SetProgress(position); }
    // The task list, for the batch routine and the runners.
    ProgressTaskList& Tasks() { return m_tasks; }

    // Runs the dialog until the run ends; wxID_OK then. With a show delay on the task
    // list, the run starts unseen and the dialog shows only once the delay has passed
    // (input to the program's windows waits meanwhile, as it would behind the dialog).
    int DoModal();

    // Handlers, public so that tests drive them without the modal loop.
    void OnInitDialog(wxInitDialogEvent& event);
    void OnTimer(); // the 100 ms poll
    void OnCancel(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnIconize(wxIconizeEvent& event);
    void OnTrayDoubleClick();
    // The owner's render graph has events to take.
    void OnGraphNotify() { m_tasks.HandleRenderEvents(); }

    bool HasEnded() const { return m_ended; }
    bool ShowsCompactLayout() const;
    const TrayIcon& Tray() const { return m_tray; }
    ProgressBar* OverallBar() const { return m_overallBar; }
    ProgressBar* CurrentBar() const { return m_currentBar; }
    wxStaticText* StatusLabel() const { return m_statusLabel; }
    wxStaticText* DetailLabel() const { return m_detailLabel; }

protected:
    // Shows what the run reports (UI thread); variants add their own controls.
    void ShowProgress(const ProgressDisplay& display) override;

private:
    void OnRunEnded() override; // the run has ended: close
    void ApplyCompactLayout();
    // Starts the poll and the run, once.
    void StartRun();
    // Runs the event loop, unseen, until the run ends or delay has passed; true when
    // the run has ended.
    bool RunUnseenFor(std::chrono::milliseconds delay);

    ProgressTaskList m_tasks;
    const bool m_trayOption;
    TrayIcon m_tray;
    wxTimer m_timer;
    wxStaticText* m_statusLabel = nullptr;
    ProgressBar* m_overallBar = nullptr;
    wxStaticText* m_detailLabel = nullptr;
    ProgressBar* m_currentBar = nullptr;
    bool m_initialised = false;
    bool m_started = false;
    bool m_ended = false;
};
