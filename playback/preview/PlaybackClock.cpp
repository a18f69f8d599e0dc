/*
 * Counts steady-clock time in 100-nanosecond units, so adjusting the system time does not disturb
 * it.
 */
#include "playback/preview/PlaybackClock.h"

#include <chrono>

int64_t WallClock::Now() const
{
    using Units = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Units>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
