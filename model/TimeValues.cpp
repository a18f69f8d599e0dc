/*
 * Keeps time arithmetic within what an int64_t and a project can hold. Frame lengths and speed
 * scaling are worked out in double and limited before the cast back, because casting a NaN or an
 * out-of-range double to an integer is undefined. Both length conversions share IsUsableSpeed and
 * ScaledWithinProject.
 */
#include "model/TimeValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

double g_currentFrameRate = DefaultFrameRate;

int64_t FrameLengthUnits(double rate)
{
    if (!std::isfinite(rate) || rate <= 0.0)
        return 0;
    // A rate near 0 (read from a file) would give a length no int64_t holds.
    const double length = static_cast<double>(UnitsPerSecond) / rate;
    // At 30 frames per second 10,000,000 / 30 gives 333,333 units.
    return length < static_cast<double>(MaxProjectTime) ? static_cast<int64_t>(length) : MaxProjectTime;
}

namespace {

int64_t ClampToLimit(int64_t value, int64_t limit)
{
    // An item shorter than 100 ms makes the limit negative; the outer max then leaves a fade of 0.
    return std::max<int64_t>(0, std::min(value, limit));
}

} // namespace

void ClampFadeLengths(int64_t* leadIn, int64_t* leadOut, int64_t length)
{
    const int64_t remaining = length - 100 * UnitsPerMillisecond;
    if (*leadIn == 0 && *leadOut == 0)
        return;
    // Two fades get half the room each, however short the other is: in an item of 1 s each may
    // take 4,500,000 units, while a single fade may take 9,000,000.
    if (*leadIn != 0 && *leadOut != 0) {
        *leadIn = ClampToLimit(*leadIn, remaining / 2);
        *leadOut = ClampToLimit(*leadOut, remaining / 2);
        return;
    }
    int64_t* single = *leadIn != 0 ? leadIn : leadOut;
    *single = ClampToLimit(*single, remaining);
}

int64_t AddSaturated(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which
    // limit was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SubtractSaturated(int64_t a, int64_t b)
{
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

bool IsUsableSpan(int64_t start, int64_t end)
{
    return end >= start && IsProjectTime(start) && IsProjectTime(end);
}

bool IsProjectTime(int64_t time)
{
    return time >= -MaxProjectTime && time <= MaxProjectTime;
}

bool IsUsableSpeed(double speed)
{
    return std::isfinite(speed) && speed > 0.0;
}

namespace {

int64_t ScaledWithinProject(int64_t length, double factor)
{
    const double scaled = std::round(static_cast<double>(length) * factor);
    if (std::isnan(scaled)) // 0 times an unbounded factor
        return 0;
    constexpr auto limit = static_cast<double>(MaxProjectTime);
    return static_cast<int64_t>(std::clamp(scaled, -limit, limit));
}

} // namespace

int64_t MediaLengthAtSpeed(int64_t timelineLength, double speed)
{
    return IsUsableSpeed(speed) ? ScaledWithinProject(timelineLength, speed) : timelineLength;
}

int64_t TimelineLengthAtSpeed(int64_t mediaLength, double speed)
{
    // Media of 10 s at speed 2 takes 5 s. For a tiny speed 1.0 / speed can be infinite, which the
    // scaling limits.
    return IsUsableSpeed(speed) ? ScaledWithinProject(mediaLength, 1.0 / speed) : mediaLength;
}

double ClipSpeedInRange(double speed, double fallback)
{
    return IsUsableSpeed(speed) ? std::clamp(speed, MinClipSpeed, MaxClipSpeed) : fallback;
}
