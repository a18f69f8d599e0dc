#include "ui/toolkit/core/WorkerThreads.h"

#include "platform/thread/ThreadName.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>

namespace {

// Work of a long operation yields to the user interface.
constexpr int BelowNormalNiceness = 5;

void PrepareWorkerThread(const char* name, bool belowNormal)
{
    NameCurrentThread(name);
    if (!belowNormal)
        return;
    const auto threadId = static_cast<id_t>(::syscall(SYS_gettid));
    const int nice = ::getpriority(PRIO_PROCESS, threadId);
    ::setpriority(PRIO_PROCESS, threadId, nice + BelowNormalNiceness);
}

} // namespace

bool WorkerThreads::Start(const char* name, std::function<void()> work)
{
    std::lock_guard lock(m_mutex);
    try {
        m_threads.emplace_back([name, belowNormal = m_belowNormal, work = std::move(work)] {
            PrepareWorkerThread(name, belowNormal);
            work();
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void WorkerThreads::JoinAll()
{
    // A worker being joined may start another (an entry of its own thread), so repeat
    // until no thread is left.
    for (;;) {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(m_mutex);
            threads.swap(m_threads);
        }
        if (threads.empty())
            return;
        for (std::thread& thread : threads)
            thread.join();
    }
}
