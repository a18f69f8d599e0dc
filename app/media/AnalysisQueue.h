#pragma once
// Recordings waiting for the automatic input-activity analysis, by item id (an id
// stays right when items are inserted before the recording, an index would not),
// in arrival order. The timeline may report new recordings from any thread; the
// main window empties the queue on its own thread.
#include <deque>
#include <mutex>
#include <optional>

class AnalysisQueue {
public:
    void Push(int itemId);
    // The first waiting id, taken off the queue; nothing when the queue is empty.
    std::optional<int> TakeFirst();
    bool IsEmpty() const;

private:
    mutable std::mutex m_lock; // guards m_itemIds
    std::deque<int> m_itemIds;
};
