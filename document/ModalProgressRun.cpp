/*
 * Gives callers a progress run: the one from the installed factory, or else one without a window
 * that pumps the UI dispatcher itself until its tasks end.
 */
#include "document/ModalProgressRun.h"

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
            // Waits only when nothing is pending, and briefly, so newly queued calls still run.
            if (!dispatcher.RunOnePending())
                m_tasks.WaitForRunEnd(std::chrono::milliseconds(20));
        }
        // Runs calls queued just before the end.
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
    return std::make_unique<WindowlessProgressRun>();
}

void SetModalProgressRunFactory(ModalProgressRunFactory factory)
{
    InstalledFactory() = std::move(factory);
}
