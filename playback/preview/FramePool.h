#pragma once
// Frames kept for reuse between the preview pipeline's threads: a 1080p frame is 8 MB,
// and a new one for every picture would fault its pages in each time. Any thread.
#include <mutex>
#include <vector>

#include "platform/media/probe/RgbFrame.h"

class FramePool {
public:
    // A frame with storage from an earlier picture when one is free (size unspecified).
    RgbFrame Take()
    {
        std::lock_guard lock(m_mutex);
        if (m_free.empty())
            return RgbFrame();
        RgbFrame frame = std::move(m_free.back());
        m_free.pop_back();
        return frame;
    }
    void Give(RgbFrame&& frame)
    {
        if (frame.Empty())
            return;
        std::lock_guard lock(m_mutex);
        if (m_free.size() < kKept)
            m_free.push_back(std::move(frame));
    }

private:
    static constexpr size_t kKept = 12; // what the two queues and the stages hold at most
    std::mutex m_mutex;
    std::vector<RgbFrame> m_free; // guarded by m_mutex
};
