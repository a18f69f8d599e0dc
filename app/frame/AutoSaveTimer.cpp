#include "app/frame/AutoSaveTimer.h"

#include <algorithm>

int AutoSaveTimer::IntervalFromMinutes(int minutes)
{
    return std::clamp(minutes, 1, 24 * 60) * 60000;
}

AutoSaveTimer::AutoSaveTimer(std::function<void()> save, Clock clock, std::chrono::milliseconds pollPeriod)
    : m_save(std::move(save)), m_clock(std::move(clock)), m_pollPeriod(pollPeriod)
{
}

void AutoSaveTimer::Start(int intervalMs)
{
    m_intervalMs = intervalMs;
    m_due = m_clock() + std::chrono::milliseconds(intervalMs);
    m_armed = true;
    wxTimer::Start(static_cast<int>(m_pollPeriod.count()));
}

void AutoSaveTimer::Stop()
{
    wxTimer::Stop();
    m_armed = false;
}

void AutoSaveTimer::Notify()
{
    if (!m_armed || m_clock() < m_due)
        return;
    // The next period counts from now whether or not the save worked: a failed
    // write is tried again a period later.
    m_due = m_clock() + std::chrono::milliseconds(m_intervalMs);
    m_save();
}
