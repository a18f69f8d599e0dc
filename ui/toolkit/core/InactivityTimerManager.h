#pragma once
// Tells interested objects when the user has done nothing for a while, when input
// comes back, when idle behaviour is suspended, and at a slow periodic pace. One
// service for the process; objects take part by deriving from InactivityWatcher.
// This is the timing alone: the window side (InactivityPoller) calls Poll every
// second with what it found about the focus and the main window, and ResetAll on
// every user input. User-interface thread only.
#include <cstdint>
#include <functional>
#include <vector>

class InactivityTimerManager;

class InactivityWatcher {
public:
    virtual ~InactivityWatcher();
    InactivityWatcher(const InactivityWatcher&) = delete;
    InactivityWatcher& operator=(const InactivityWatcher&) = delete;

    virtual void OnIdleTimeout() {}
    virtual void OnActivityResumed() {}
    virtual void OnSuspended() {}
    virtual void OnPeriodic() {}

protected:
    // Registers with manager (the process's service by default).
    explicit InactivityWatcher(uint32_t timeoutMs, InactivityTimerManager* manager = nullptr);

private:
    InactivityTimerManager& m_manager;
};

class InactivityTimerManager {
public:
    // A millisecond tick that may wrap around (differences are taken unsigned).
    using TickSource = std::function<uint32_t()>;
    static constexpr uint32_t kPeriodicMs = 180000;

    // What the window side saw at one poll.
    struct PollState {
        bool focusChanged = false;       // the focus moved since the last poll
        bool focusInMainWindow = false;  // the focus lies in the main window or below it
        bool mainWindowEnabled = true;   // false while a modal dialog runs
        bool playing = false;            // the preview plays
    };

    explicit InactivityTimerManager(TickSource now);

    void AddWatcher(InactivityWatcher* watcher, uint32_t timeoutMs);
    void RemoveWatcher(InactivityWatcher* watcher);
    // Every user input: a watcher told of a timeout or a suspension hears that input
    // came back; every idle clock starts again.
    void ResetAll();
    // The one-second poll: a watcher idle longer than its timeout is told so, and
    // again after each further full timeout.
    void Poll(const PollState& state);
    void SuspendAll();
    // At most one periodic call per 180 s; the first call always goes through.
    void PeriodicTick();

private:
    struct Record {
        InactivityWatcher* watcher;
        uint32_t timeoutMs;
        uint32_t lastTick;
    };

    TickSource m_now;
    std::vector<Record> m_records;
    bool m_fired = false;
    bool m_hadPeriodic = false;
    uint32_t m_lastPeriodic = 0;
};

// The process's service, on the steady clock.
InactivityTimerManager& GetInactivityTimers();
