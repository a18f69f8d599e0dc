#include "document/LegacyClipTimes.h"

#include "model/StreamType.h"
#include "model/TimelineModel.h"

#include <limits>

namespace LegacyClipTimes {

int FindClipAt(const TimelineModel& model, int64_t time)
{
    for (const auto& [id, item] : model.GetItemMap()) {
        if (item->stream == StreamMainVideo && item->start <= time && time < item->end)
            return id;
    }
    return -1;
}

int64_t ClipShift(const TimelineItem& clip)
{
    return SubtractSaturated(clip.outerIn, clip.start);
}

int64_t AddSaturated(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SubtractSaturated(int64_t a, int64_t b)
{
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace LegacyClipTimes
