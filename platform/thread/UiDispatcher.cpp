#include "platform/thread/UiDispatcher.h"

#include <atomic>
#include <thread>

#include "platform/thread/QueueDispatcher.h"

namespace {

// Initialised before main() runs, so on the thread that started the process.
const std::thread::id g_startThread = std::this_thread::get_id();

std::atomic<UiDispatcher*> g_installed{nullptr};

QueueDispatcher& BuiltInQueue()
{
    static QueueDispatcher queue(g_startThread);
    return queue;
}

} // namespace

UiDispatcher& GetUiDispatcher()
{
    UiDispatcher* installed = g_installed.load(std::memory_order_acquire);
    return installed ? *installed : BuiltInQueue();
}

void SetUiDispatcher(UiDispatcher* dispatcher)
{
    g_installed.store(dispatcher, std::memory_order_release);
}
