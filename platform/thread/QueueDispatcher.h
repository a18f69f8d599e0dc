#pragma once
// A UiDispatcher that keeps posted work in a queue until the owner thread drains it:
// the test stand-in for the program's event loop.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/thread/UiDispatcher.h"

class QueueDispatcher : public UiDispatcher {
public:
    QueueDispatcher(); // the constructing thread is the UI thread

    void Post(std::function<void()> task) override;
    bool IsUiThread() const override;

    // Runs everything posted so far (and what that posts in turn); the count run.
    int Drain();
    // Waits up to timeout for work, then drains; the count run.
    int DrainFor(std::chrono::milliseconds timeout);

private:
    const std::thread::id m_uiThread;
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks; // guarded by m_mutex
};
