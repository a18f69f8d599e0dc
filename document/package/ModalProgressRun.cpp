/*
 * Runs work on a worker thread while the calling UI thread waits in RunModal. The run comes from
 * the installed factory or, without one, is a windowless run that handles dispatcher messages
 * while it waits.
 */
#include "document/package/ModalProgressRun.h"

#include <atomic>
#include <chrono>

#include "platform/thread/UiDispatcher.h"

namespace {

class WindowlessProgressRun : public ModalProgressRun {
public:
    ProgressTaskList& Tasks() override { return m_tasks; }
    void RunModal() override
    {
        UiDispatcher& dispatcher = GetUiDispatcher();
        m_tasks.Start();
        while (!m_tasks.HasRunEnded()) {
            // The short wait comes only when no message is pending, so posted messages are handled
            // promptly and the loop does not spin.
            if (!dispatcher.RunOnePending())
                m_tasks.WaitForRunEnd(std::chrono::milliseconds(20));
        }
        // Messages the worker posted just before its end are still handled before the caller goes
        // on.
        while (dispatcher.RunOnePending()) {
        }
    }

private:
    ProgressTaskList m_tasks;
};

ModalProgressRunFactory& InstalledFactory()
{
    static ModalProgressRunFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<ModalProgressRun> CreateModalProgressRun()
{
    if (const ModalProgressRunFactory& factory = InstalledFactory())
        return factory();
    return CreateWindowlessProgressRun();
}

std::unique_ptr<ModalProgressRun> CreateWindowlessProgressRun()
{
    return std::make_unique<WindowlessProgressRun>();
}

bool RunBehindProgress(const wxString& title, const wxString& text, const std::function<void(ProgressTaskList&)>& work,
                       std::chrono::milliseconds showAfter)
{
    std::unique_ptr<ModalProgressRun> run = CreateModalProgressRun();
    ProgressTaskList& tasks = run->Tasks();
    tasks.SetShowDelay(showAfter);
    tasks.SetTitle(title);
    tasks.SetStatusText(text);
    tasks.SetDetailText(text);
    tasks.SetTotal(100);
    tasks.SetProgress(0);
    // Set by the worker itself, so it stays false when the run ended without the worker ever being
    // entered.
    std::atomic<bool> started{false};
    tasks.SetWorker([&] {
        started = true;
        work(tasks);
        return 0u;
    });
    run->RunModal();
    run.reset(); // joins the worker
    return started;
}

void SetModalProgressRunFactory(ModalProgressRunFactory factory)
{
    InstalledFactory() = std::move(factory);
}
