/*
 * Computes the shift between a clip's timeline and media times, with 64-bit sums and differences
 * that stop at the range ends.
 */
#include "document/LegacyClipTimes.h"

#include "model/TimelineItem.h"

#include <limits>

namespace LegacyClipTimes {

int64_t ClipShift(const TimelineItem& clip)
{
    return SubtractSaturated(clip.outerIn, clip.start);
}

int64_t AddSaturated(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // Only operands of equal sign can overflow, so b tells which end was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SubtractSaturated(int64_t a, int64_t b)
{
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Subtracting a negative b can only overflow upwards.
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace LegacyClipTimes
