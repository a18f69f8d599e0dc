#include "app/OpenRequestQueue.h"

bool OpenRequestQueue::Push(OpenRequest request)
{
    m_waiting.push_back(std::move(request));
    return !m_busy && m_waiting.size() == 1;
}

std::optional<OpenRequest> OpenRequestQueue::TakeNext()
{
    if (m_busy || m_waiting.empty())
        return std::nullopt;
    m_busy = true;
    OpenRequest next = std::move(m_waiting.front());
    m_waiting.pop_front();
    return next;
}
