#pragma once
// Decides whether a change of the time selection may scroll the timeline view: never
// one made inside the tracks (flag 4), and at most one per 100 ms, so that a burst of
// changes does not shake the view.
#include <chrono>

class SelectionScrollGate {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFromTracks = 4;
    static constexpr std::chrono::milliseconds kInterval{100};

    explicit SelectionScrollGate(Clock::time_point start) : m_lastScroll(start) {}

    // True when a change with flags arriving at now scrolls; it then counts as the last scroll.
    bool Admit(int flags, Clock::time_point now);

private:
    Clock::time_point m_lastScroll;
};
