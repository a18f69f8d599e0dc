#pragma once
// The fade sliders of the object editor count in steps of a tenth of a second: they
// span 5 seconds and start at 1 second. Lengths go to steps by truncating and come
// back by multiplying; lengths the rules compute are rounded down to whole 100 ms.
#include <cstdint>

#include "model/TimeValues.h"

namespace FadeStep {

inline constexpr int64_t kLength = 100 * UnitsPerMillisecond;
inline constexpr int64_t kHundredMs = 100 * UnitsPerMillisecond;
inline constexpr int kStepsPerSecond = static_cast<int>(UnitsPerSecond / kLength);
inline constexpr int kSliderMaximum = 5 * kStepsPerSecond;
inline constexpr int kSliderStart = 1 * kStepsPerSecond;

inline int ToSteps(int64_t length)
{
    return static_cast<int>(length / kLength);
}
inline int64_t FromSteps(int steps)
{
    return int64_t{steps} * kLength;
}
// length rounded toward zero to whole fade steps.
inline int64_t SnapDown(int64_t length)
{
    return FromSteps(ToSteps(length));
}
// x rounded toward zero to whole 100 ms.
inline int64_t Floor100(int64_t x)
{
    return x / kHundredMs * kHundredMs;
}

} // namespace FadeStep
