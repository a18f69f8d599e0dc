#pragma once
// The periodic auto-save of the open project into its working copy. A poll timer
// compares a clock with the next due time, so tests can drive the clock. The
// interval comes from the settings in minutes; 0 or less is taken as one minute.
#include <chrono>
#include <functional>

#include <wx/timer.h>

class AutoSaveTimer : private wxTimer {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr int kDefaultIntervalMs = 600000;
    // minutes * 60000, at least one minute.
    static int IntervalFromMinutes(int minutes);

    // save runs on the UI thread at each period while the timer is armed.
    explicit AutoSaveTimer(std::function<void()> save, Clock clock = std::chrono::steady_clock::now,
                           std::chrono::milliseconds pollPeriod = std::chrono::seconds(1));

    // Arms the timer with a new period counted from now (restarts a running one).
    void Start(int intervalMs);
    void Stop();
    bool IsArmed() const { return m_armed; }
    int GetIntervalMs() const { return m_intervalMs; }

private:
    void Notify() override;

    std::function<void()> m_save;
    Clock m_clock;
    std::chrono::milliseconds m_pollPeriod;
    bool m_armed = false;
    int m_intervalMs = kDefaultIntervalMs;
    std::chrono::steady_clock::time_point m_due;
};
