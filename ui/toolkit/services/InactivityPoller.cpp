/*
 * Each timer tick gathers the focus, the main window's state and the playing answer into one
 * PollState for the timer manager. The timer runs from construction to destruction.
 */
#include "ui/toolkit/services/InactivityPoller.h"

#include <wx/app.h>
#include <wx/window.h>

InactivityPoller::InactivityPoller(InactivityTimerManager& timers, std::function<bool()> isPlaying)
    : m_timers(timers), m_isPlaying(std::move(isPlaying))
{
    Start(kPollMs);
}

InactivityPoller::~InactivityPoller()
{
    Stop();
}

void InactivityPoller::PollNow()
{
    wxWindow* focus = wxWindow::FindFocus();
    InactivityTimerManager::PollState state;
    // m_lastFocus starts null, so the first poll reports a change if a window has the focus.
    state.focusChanged = focus != m_lastFocus;
    m_lastFocus = focus;
    const wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // Climbs the parents from the focused window, so a dialog parented to the main window counts
    // as inside it.
    for (const wxWindow* window = focus; main && window; window = window->GetParent())
        state.focusInMainWindow |= window == main;
    state.mainWindowEnabled = main && main->IsEnabled();
    state.playing = m_isPlaying && m_isPlaying();
    m_timers.Poll(state);
}

bool IsUserInputForInactivity(const wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    return type == wxEVT_ACTIVATE || type == wxEVT_SET_FOCUS || type == wxEVT_KILL_FOCUS ||
           type == wxEVT_SHOW || type == wxEVT_KEY_DOWN || type == wxEVT_MENU || type == wxEVT_LEFT_DOWN ||
           type == wxEVT_RIGHT_DOWN;
}
