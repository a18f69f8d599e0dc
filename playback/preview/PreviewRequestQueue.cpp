/*
 * Keeps at most one pending request and serves it from a dispatched callback, which shares
 * ownership of the alive flag and so can test it after the queue is gone.
 */
#include "playback/preview/PreviewRequestQueue.h"

#include "platform/thread/UiDispatcher.h"

PreviewRequestQueue::PreviewRequestQueue(std::function<void(int)> handler) : m_handler(std::move(handler)) {}

PreviewRequestQueue::~PreviewRequestQueue()
{
    *m_alive = false;
}

void PreviewRequestQueue::Post(int request)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.assign(1, request);
    }
    GetUiDispatcher().Post([this, alive = m_alive] {
        if (*alive)
            ServePending();
    });
}

void PreviewRequestQueue::ServePending()
{
    std::vector<int> requests;
    {
        std::lock_guard lock(m_mutex);
        // Swapped out so the handler runs without the lock and may post again.
        requests.swap(m_queue);
    }
    for (int request : requests)
        m_handler(request);
}
