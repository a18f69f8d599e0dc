#pragma once
// A kernel-style event: set, reset and wait, with auto reset (one waiter released,
// then unsignalled again) or manual reset (stays signalled until reset).
#include <chrono>
#include <condition_variable>
#include <mutex>

class Event {
public:
    enum class ResetMode { Auto, Manual };

    explicit Event(ResetMode mode = ResetMode::Auto, bool initiallySet = false);

    void Set();
    void Reset();
    // Waits until set; an auto-reset event is unsignalled again for the next waiter.
    void Wait();
    // False when the time ran out before the event was set.
    bool WaitFor(std::chrono::milliseconds timeout);
    bool IsSet() const;

private:
    const ResetMode m_mode;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set; // guarded by m_mutex
};
