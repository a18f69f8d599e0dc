#include "model/items/ItemSegment.h"

#include "model/timeline/TimelineModel.h"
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

// Whether other has the same kind and span as segment; then it is the same class.
template <typename Segment>
const Segment* SameKindAndSpan(const Segment& segment, const ItemSegment& other)
{
    if (other.type != segment.type || other.start != segment.start || other.end != segment.end)
        return nullptr;
    return static_cast<const Segment*>(&other);
}

} // namespace

bool CutSegment::Matches(const ItemSegment& other) const
{
    const CutSegment* same = SameKindAndSpan(*this, other);
    return same && flags == same->flags;
}

bool LevelRampSegment::Matches(const ItemSegment& other) const
{
    const LevelRampSegment* same = SameKindAndSpan(*this, other);
    return same && startLevel == same->startLevel && endLevel == same->endLevel;
}

bool MediaSegment::Matches(const ItemSegment& other) const
{
    const MediaSegment* same = SameKindAndSpan(*this, other);
    return same && path == same->path && mediaIn == same->mediaIn && mediaOut == same->mediaOut;
}

void CutSegment::ApplyToItem(int itemId, int64_t /*timeOffset*/, TimelineModel& model) const
{
    // Cut times are item-relative already.
    model.CutItemRange(itemId, start, end, CutOptions{.keepFlag = flags & FlagKeep});
}

void LevelRampSegment::ApplyToItem(int itemId, int64_t timeOffset, TimelineModel& model) const
{
    int64_t trackStart = 0, trackEnd = 0;
    TrackSpan(*this, itemId, timeOffset, model, ItemFlagAsIsUnbound, &trackStart, &trackEnd);
    model.WriteItemLevelRamp(itemId, trackStart, trackEnd, startLevel, endLevel);
}

void MediaSegment::ApplyToItem(int itemId, int64_t timeOffset, TimelineModel& model) const
{
    int64_t trackStart = 0, trackEnd = 0;
    TrackSpan(*this, itemId, timeOffset, model, ItemFlagAsIsUnbound | ItemFlagAsIs, &trackStart, &trackEnd);
    // An empty media range plays the segment's length up to its media out.
    const int64_t playedIn = mediaIn < mediaOut ? mediaIn : std::max<int64_t>(0, mediaOut - end + start);
    model.ApplyMediaSegmentToStream(itemId, trackStart, trackEnd, playedIn, mediaOut, path);
}
