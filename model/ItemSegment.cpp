#include "model/ItemSegment.h"

#include "model/TimelineModel.h"
#include "model/TimeValues.h"

#include <algorithm>

namespace {

// The segment's span on the item's renderer track: offset by timeOffset, and made
// item-relative for as-is items whose source times are used as they are.
void TrackSpan(const ItemSegment& segment, int itemId, int64_t timeOffset, const TimelineModel& model, int asIsFlags,
               int64_t* start, int64_t* end)
{
    *start = segment.start + timeOffset;
    *end = segment.end + timeOffset;
    TimelineItem* item = nullptr;
    if (model.FindItem(itemId, &item) && item->HasFlag(asIsFlags)) {
        *start = *start - item->outerIn;
        *end = *end - item->outerIn;
    }
}

} // namespace

void CutSegment::ApplyToItem(int itemId, int64_t /*timeOffset*/, TimelineModel& model)
{
    // Cut times are item-relative already.
    model.CutItemRange(itemId, start, end, CutOptions{.keepFlag = flags & FlagKeep});
}

void LevelRampSegment::ApplyToItem(int itemId, int64_t timeOffset, TimelineModel& model)
{
    int64_t trackStart = 0, trackEnd = 0;
    TrackSpan(*this, itemId, timeOffset, model, ItemFlagAsIsUnbound, &trackStart, &trackEnd);
    model.WriteItemLevelRamp(itemId, trackStart, trackEnd, startLevel, endLevel);
}

void MediaSegment::ApplyToItem(int itemId, int64_t timeOffset, TimelineModel& model)
{
    int64_t trackStart = 0, trackEnd = 0;
    TrackSpan(*this, itemId, timeOffset, model, ItemFlagAsIsUnbound | ItemFlagAsIs, &trackStart, &trackEnd);
    if (mediaIn >= mediaOut)
        mediaIn = std::max<int64_t>(0, mediaOut - end + start);
    model.ApplyMediaSegmentToStream(itemId, trackStart, trackEnd, mediaIn, mediaOut, path);
}
