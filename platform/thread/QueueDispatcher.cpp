/*
 * Keeps posted tasks in a deque under a mutex; Drain, DrainFor and RunOnePending empty it in
 * posting order. They take one task at a time through TakeFirst and call it once the lock is free.
 * RunOnePending checks the calling thread, while the drains leave that to their caller.
 */
#include "platform/thread/QueueDispatcher.h"

QueueDispatcher::QueueDispatcher(std::thread::id uiThread)
    : m_uiThread(uiThread)
{
}

void QueueDispatcher::Post(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_posted.notify_all();
}

bool QueueDispatcher::TryPost(std::function<void()>& task)
{
    {
        std::lock_guard lock(m_mutex);
        // The refusal comes before the move, so the caller still holds its task and can offer it
        // again.
        if (m_tasks.size() >= m_capacity)
            return false;
        m_tasks.push_back(std::move(task));
    }
    m_posted.notify_all();
    return true;
}

bool QueueDispatcher::IsUiThread() const
{
    return std::this_thread::get_id() == m_uiThread;
}

bool QueueDispatcher::TakeFirst(std::function<void()>& task)
{
    std::lock_guard lock(m_mutex);
    if (m_tasks.empty())
        return false;
    task = std::move(m_tasks.front());
    m_tasks.pop_front();
    return true;
}

bool QueueDispatcher::RunOnePending()
{
    if (!IsUiThread())
        return false;
    std::function<void()> task;
    if (!TakeFirst(task))
        return false;
    task();
    return true;
}

int QueueDispatcher::Drain()
{
    // Tasks run outside the lock so that they may post further work.
    int count = 0;
    std::function<void()> task;
    while (TakeFirst(task)) {
        task();
        ++count;
    }
    return count;
}

int QueueDispatcher::DrainFor(std::chrono::milliseconds timeout)
{
    {
        std::unique_lock lock(m_mutex);
        // Whether the wait timed out is not looked at: Drain then finds an empty queue and returns
        // 0.
        m_posted.wait_for(lock, timeout, [this] { return !m_tasks.empty(); });
    }
    return Drain();
}

void QueueDispatcher::SetCapacity(std::size_t capacity)
{
    std::lock_guard lock(m_mutex);
    m_capacity = capacity;
}

std::size_t QueueDispatcher::PendingCount() const
{
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}
