/*
 * Scales a duration by 100 / percent, giving 0 for a negative one and holding an oversized result
 * at the int64_t maximum.
 */
#include "ui/dialogs/core/PercentOfDuration.h"

#include <limits>

int64_t DurationAtPercent(int64_t duration, uint32_t percent)
{
    if (percent == 0 || duration <= 0)
        return 0;
    const __int128 scaled = static_cast<__int128>(duration) * 100;
    // Adding half the divisor rounds halves up: 5 units at 200 percent give (500 + 100) / 200 = 3.
    const __int128 rounded = (scaled + percent / 2) / percent;
    if (rounded > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(rounded);
}
