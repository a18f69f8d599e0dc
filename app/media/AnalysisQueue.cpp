/*
 * Each method holds the lock for its whole body, so testing and taking are one step in TakeFirst,
 * while an IsEmpty answer may soon be outdated.
 */
#include "app/media/AnalysisQueue.h"

void AnalysisQueue::Push(int itemId)
{
    std::lock_guard lock(m_lock);
    m_itemIds.push_back(itemId);
}

std::optional<int> AnalysisQueue::TakeFirst()
{
    std::lock_guard lock(m_lock);
    if (m_itemIds.empty())
        return std::nullopt;
    const int first = m_itemIds.front();
    m_itemIds.pop_front();
    return first;
}

bool AnalysisQueue::IsEmpty() const
{
    std::lock_guard lock(m_lock);
    return m_itemIds.empty();
}
