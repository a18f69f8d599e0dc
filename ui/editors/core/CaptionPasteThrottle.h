#pragma once
// Lets a paste through only when enough time passed since the last one let through.
// It compares elapsed time on a wrapping millisecond clock, so it keeps working when
// the clock wraps round.
#include <cstdint>

class CaptionPasteThrottle {
public:
    static constexpr uint32_t kMinimumGapMs = 200;

    bool Accept(uint32_t nowMs)
    {
        if (m_accepted && nowMs - m_lastMs < kMinimumGapMs)
            return false;
        m_accepted = true;
        m_lastMs = nowMs;
        return true;
    }

private:
    bool m_accepted = false;
    uint32_t m_lastMs = 0;
};
