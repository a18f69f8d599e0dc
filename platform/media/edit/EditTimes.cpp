#include "platform/media/edit/EditTimes.h"

#include <cmath>

int64_t SnapToFrame(int64_t time, double frameRate)
{
    if (!(frameRate > 0.0))
        return time;
    const long double frames = std::llround(static_cast<long double>(time) * frameRate / kUnitsPerSecond);
    return std::llround(frames * kUnitsPerSecond / frameRate);
}

int64_t FrameIndexAt(int64_t time, double frameRate)
{
    if (!(frameRate > 0.0))
        return 0;
    // A time on a boundary (as FrameStart gives it) belongs to the frame that starts there.
    const long double exact = static_cast<long double>(time) * frameRate / kUnitsPerSecond;
    const int64_t index = static_cast<int64_t>(std::floor(exact + 1e-9L));
    return FrameStart(index + 1, frameRate) <= time ? index + 1 : index;
}

int64_t FrameStartHolding(int64_t time, double frameRate)
{
    // Boundaries that differ by rounding lie within this of each other.
    constexpr int64_t kBoundaryUnits = 10;
    if (!(frameRate > 0.0))
        return time;
    return FrameStart(FrameIndexAt(time + kBoundaryUnits, frameRate), frameRate);
}

int64_t FrameStart(int64_t index, double frameRate)
{
    if (!(frameRate > 0.0))
        return 0;
    return std::llround(static_cast<long double>(index) * kUnitsPerSecond / frameRate);
}

int64_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    if (c == 0)
        return 0;
    return static_cast<int64_t>(static_cast<__int128>(a) * b / c);
}

int64_t FirstSampleFrom(int64_t time, int sampleRate)
{
    const __int128 scaled = static_cast<__int128>(time) * sampleRate;
    // Division rounding up, for negative times too.
    const __int128 quotient = scaled / kUnitsPerSecond;
    return static_cast<int64_t>(quotient * kUnitsPerSecond < scaled ? quotient + 1 : quotient);
}
