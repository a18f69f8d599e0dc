#pragma once
// The progress line of a production run on a terminal: the overall percent, the
// frames rendered per second and the time left, rewritten in place at most twice a
// second. Used from one thread.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include <wx/string.h>

class TerminalProgress {
public:
    explicit TerminalProgress(std::FILE* terminal) : m_terminal(terminal), m_start(Clock::now()) {}
    // percent: of the whole run; framesDone: frames rendered so far. force shows the
    // line even when the last one is recent.
    void Update(double percent, int64_t framesDone, bool force = false);
    // Ends the line.
    void End();
    // The line for these figures (seconds since the start).
    static wxString Format(double percent, double framesPerSecond, double secondsLeft);

private:
    using Clock = std::chrono::steady_clock;
    std::FILE* const m_terminal;
    const Clock::time_point m_start;
    Clock::time_point m_lastShown{};
    bool m_shown = false;
};
