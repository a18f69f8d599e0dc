#pragma once
// Work handed to the main window that is done one piece after another: a piece that
// arrives while another is handled waits its turn instead of being dropped. Used on
// the user-interface thread only; a handler that runs a nested event loop (a message
// box, a file dialog) may see new pieces arrive before it has finished.
#include <deque>
#include <optional>

template <typename Work>
class SerialQueue {
public:
    // True when the piece should be started now (nothing is being handled).
    bool Push(Work work)
    {
        m_waiting.push_back(std::move(work));
        return !m_busy && m_waiting.size() == 1;
    }
    // The next piece to handle, once the current one is done; nothing when idle.
    std::optional<Work> TakeNext()
    {
        if (m_busy || m_waiting.empty())
            return std::nullopt;
        m_busy = true;
        Work next = std::move(m_waiting.front());
        m_waiting.pop_front();
        return next;
    }
    // Marks the piece taken by TakeNext as finished.
    void Finish() { m_busy = false; }
    bool IsBusy() const { return m_busy; }
    // True when nothing is handled nor waits.
    bool IsIdle() const { return !m_busy && m_waiting.empty(); }

private:
    std::deque<Work> m_waiting;
    bool m_busy = false;
};
