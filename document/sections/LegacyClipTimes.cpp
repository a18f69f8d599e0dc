/*
 * Works out a clip's shift: start 100 and outer in 30 give -70, which moves 120 to 50.
 */
#include "document/sections/LegacyClipTimes.h"

#include "model/TimeValues.h"
#include "model/items/TimelineItem.h"

namespace LegacyClipTimes {

int64_t ClipShift(const TimelineItem& clip)
{
    return SubtractSaturated(clip.outerIn, clip.start);
}

} // namespace LegacyClipTimes
