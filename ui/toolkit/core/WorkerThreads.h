#pragma once
// The worker threads of one progress run: started at below-normal priority (unless
// told to keep the priority they were started with) with a name, and all joined
// before the run's state goes away.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerThreads {
public:
    WorkerThreads() = default;
    ~WorkerThreads() { JoinAll(); }
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // False when the system refused a new thread.
    bool Start(const char* name, std::function<void()> work);
    // Threads started from now on keep the priority of the thread that starts them.
    void KeepPriority()
    {
        std::lock_guard lock(m_mutex);
        m_belowNormal = false;
    }
    void JoinAll();

private:
    std::mutex m_mutex;
    std::vector<std::thread> m_threads; // guarded by m_mutex
    bool m_belowNormal = true;          // guarded by m_mutex
};
