#pragma once
// The window side of the inactivity service: every second it looks at the focus
// and the main window and polls the service; IsUserInputForInactivity tells which
// events count as user input (activation, focus, key presses, commands and the
// left and right mouse buttons; not mouse moves, the wheel or the middle button).
#include <functional>

#include <wx/timer.h>

#include "ui/toolkit/core/InactivityTimerManager.h"

class wxEvent;
class wxWindow;

class InactivityPoller : private wxTimer {
public:
    static constexpr int kPollMs = 1000;

    // isPlaying tells whether the preview plays (no timeouts then); may be empty.
    explicit InactivityPoller(InactivityTimerManager& timers, std::function<bool()> isPlaying = {});
    ~InactivityPoller() override;

    // One poll now (the timer calls it every second).
    void PollNow();

private:
    void Notify() override { PollNow(); }

    InactivityTimerManager& m_timers;
    std::function<bool()> m_isPlaying;
    wxWindow* m_lastFocus = nullptr; // compared only, never used
};

// Whether event is user input that restarts every idle clock.
bool IsUserInputForInactivity(const wxEvent& event);
