#include "platform/thread/Event.h"

Event::Event(ResetMode mode, bool initiallySet)
    : m_mode(mode)
    , m_set(initiallySet)
{
}

void Event::Set()
{
    // Signal under the lock: a waiter may return from Wait and destroy this event as
    // soon as the lock is free, so nothing may touch the event after it is released.
    std::lock_guard lock(m_mutex);
    m_set = true;
    // An auto-reset event lets one waiter through; a manual one lets every waiter through.
    if (m_mode == ResetMode::Auto)
        m_changed.notify_one();
    else
        m_changed.notify_all();
}

void Event::Reset()
{
    std::lock_guard lock(m_mutex);
    m_set = false;
}

void Event::Wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_set; });
    if (m_mode == ResetMode::Auto)
        m_set = false;
}

bool Event::WaitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, timeout, [this] { return m_set; }))
        return false;
    if (m_mode == ResetMode::Auto)
        m_set = false;
    return true;
}

bool Event::IsSet() const
{
    std::lock_guard lock(m_mutex);
    return m_set;
}
