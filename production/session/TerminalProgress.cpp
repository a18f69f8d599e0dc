/*
 * Works out speed and time left from the time since construction and rewrites one terminal line
 * with them. Update limits how often that happens, and End moves to a new line if one was shown.
 */
#include "production/session/TerminalProgress.h"

#include <cmath>

#include "production/session/ProductionIds.h"
#include "resources/StringTable.h"

namespace {
constexpr std::chrono::milliseconds kInterval{500};
}

wxString TerminalProgress::Format(double percent, double framesPerSecond, double secondsLeft)
{
    wxString left = "--:--";
    if (std::isfinite(secondsLeft) && secondsLeft >= 0.0) {
        // 125.4 seconds give 02:05; an hour is shown as 60:00, since minutes are not carried into
        // hours.
        const long seconds = std::lround(secondsLeft);
        left = wxString::Format("%02ld:%02ld", seconds / 60, seconds % 60);
    }
    return FormatResourceString(IDS_PRODUCE_PROGRESS, percent, framesPerSecond, left);
}

void TerminalProgress::Update(double percent, int64_t framesDone, bool force)
{
    const Clock::time_point now = Clock::now();
    if (m_shown && !force && now - m_lastShown < kInterval)
        return;
    m_lastShown = now;
    m_shown = true;
    const double elapsed = std::chrono::duration<double>(now - m_start).count();
    const double fps = elapsed > 0.0 ? static_cast<double>(framesDone) / elapsed : 0.0;
    // 25 percent after 30 seconds leaves 30 * 75 / 25 = 90 seconds. At zero percent there is no
    // estimate, and Format shows dashes for NAN.
    const double secondsLeft = percent > 0.0 ? elapsed * (100.0 - percent) / percent : NAN;
    // The carriage return goes back over the old line, and the trailing spaces cover the end of a
    // slightly longer one.
    std::fprintf(m_terminal, "\r%s   ", Format(percent, fps, secondsLeft).utf8_string().c_str());
    std::fflush(m_terminal);
}

void TerminalProgress::End()
{
    if (m_shown)
        std::fputc('\n', m_terminal);
    m_shown = false;
}
