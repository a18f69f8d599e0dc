#pragma once
// A UiDispatcher that keeps posted work in a queue until the owner thread drains it:
// the test stand-in for the program's event loop. A capacity can be set to imitate a
// full queue, so that code which retries refused posts can be tested.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

#include "platform/thread/UiDispatcher.h"

class QueueDispatcher : public UiDispatcher {
public:
    // uiThread runs the posted work; by default the constructing thread.
    explicit QueueDispatcher(std::thread::id uiThread = std::this_thread::get_id());

    // Post always queues, even past the capacity: only TryPost is refused.
    void Post(std::function<void()> task) override;
    bool TryPost(std::function<void()>& task) override;
    bool IsUiThread() const override;
    bool RunOnePending() override;

    // Runs everything posted so far (and what that posts in turn); the count run.
    int Drain();
    // Waits up to timeout for work, then drains; the count run.
    int DrainFor(std::chrono::milliseconds timeout);

    void SetCapacity(std::size_t capacity);
    std::size_t PendingCount() const;

private:
    // Takes the first task; false when the queue is empty.
    bool TakeFirst(std::function<void()>& task);

    const std::thread::id m_uiThread;
    mutable std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;                       // guarded by m_mutex
    std::size_t m_capacity = std::numeric_limits<std::size_t>::max(); // guarded by m_mutex
};
