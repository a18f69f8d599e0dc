#pragma once
// The worker threads of one progress run: started at below-normal priority with a
// name, and all joined before the run's state goes away.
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
    void JoinAll();

private:
    std::mutex m_mutex;
    std::vector<std::thread> m_threads; // guarded by m_mutex
};
