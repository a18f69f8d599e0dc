/*
 * Tells registered watchers when the user has been idle, and when activity resumes. A watcher adds
 * itself on construction and removes itself on destruction, so its manager must outlive it.
 * Callers drive the timing through Poll and PeriodicTick; an idle timeout or SuspendAll sets a
 * flag that the next ResetAll turns into one round of resume calls.
 */
#include "ui/toolkit/core/InactivityTimerManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

InactivityWatcher::InactivityWatcher(uint32_t timeoutMs, InactivityTimerManager* manager)
    : m_manager(manager ? *manager : GetInactivityTimers())
{
    m_manager.AddWatcher(this, timeoutMs);
}

InactivityWatcher::~InactivityWatcher()
{
    m_manager.RemoveWatcher(this);
}

InactivityTimerManager::InactivityTimerManager(TickSource now) : m_now(std::move(now)) {}

void InactivityTimerManager::AddWatcher(InactivityWatcher* watcher, uint32_t timeoutMs)
{
    m_records.push_back({watcher, timeoutMs, m_now()});
}

void InactivityTimerManager::RemoveWatcher(InactivityWatcher* watcher)
{
    std::erase_if(m_records, [watcher](const Record& record) { return record.watcher == watcher; });
}

void InactivityTimerManager::ResetAll()
{
    // The flag is cleared before the callbacks, so a nested ResetAll does not announce the resume
    // again.
    const bool resumed = std::exchange(m_fired, false);
    for (size_t index = 0; index < m_records.size(); ++index) {
        if (resumed)
            m_records[index].watcher->OnActivityResumed();
        // The callback may have removed watchers, so the index is checked again before use.
        if (index < m_records.size())
            m_records[index].lastTick = m_now();
    }
}

void InactivityTimerManager::Poll(const PollState& state)
{
    if (state.focusChanged)
        ResetAll();
    // Ticks are left alone here, so time spent in these states still counts towards the timeout
    // afterwards.
    if (!state.focusInMainWindow || !state.mainWindowEnabled || state.playing)
        return;
    for (size_t index = 0; index < m_records.size(); ++index) {
        Record& record = m_records[index];
        const uint32_t now = m_now();
        // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFF00 to 0x100 is 512
        // ms.
        if (now - record.lastTick <= record.timeoutMs)
            continue;
        m_fired = true;
        // This must precede the callback, which may change the list and leave record dangling. It
        // also starts a new full timeout.
        record.lastTick = now;
        record.watcher->OnIdleTimeout();
    }
}

void InactivityTimerManager::SuspendAll()
{
    m_fired = true;
    for (size_t index = 0; index < m_records.size(); ++index)
        m_records[index].watcher->OnSuspended();
}

void InactivityTimerManager::PeriodicTick()
{
    const uint32_t now = m_now();
    // The flag lets the first call through whatever the tick value.
    if (m_hadPeriodic && now - m_lastPeriodic < kPeriodicMs)
        return;
    m_hadPeriodic = true;
    m_lastPeriodic = now;
    for (size_t index = 0; index < m_records.size(); ++index)
        m_records[index].watcher->OnPeriodic();
}

InactivityTimerManager& GetInactivityTimers()
{
    static InactivityTimerManager timers([] {
        using namespace std::chrono;
        return static_cast<uint32_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    });
    return timers;
}
