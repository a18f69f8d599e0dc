/*
 * Keeps each range in media time, so it stays with the same pictures when the item moves on the
 * timeline. Additions and edits look up the item and shift the times by outerIn minus start before
 * storing them; GetRange applies the opposite shift with the item's placement at that moment.
 * Apply and GetTimes answer through the same reading path.
 */
#include "playback/renderer/MediaParamsRecord.h"

#include <algorithm>

#include "model/TimeValues.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"

const TimelineItem* MediaParamsRecord::OwningItem() const
{
    TimelineItem* item = nullptr;
    if (!model || itemId < 0 || !model->FindItem(itemId, &item))
        return nullptr;
    return item;
}

HResult MediaParamsRecord::AddRange(int64_t start, int64_t end, int list)
{
    if (!IsValidList(list))
        return E_INVALIDARG;
    if (const TimelineItem* item = OwningItem()) {
        // The clamp comes before the shift because the item's span is in timeline time. For an
        // item at 100 to 200 with outerIn 30, the range 80 to 150 becomes 100 to 150 and is stored
        // as 30 to 80.
        start = std::max(start, item->start);
        end = std::min(end, item->end);
        const int64_t toMedia = item->outerIn - item->start;
        start = start + toMedia;
        end = end + toMedia;
    }
    return m_lists[ListIndex(list)].Add(start, end);
}

HResult MediaParamsRecord::EditRange(int64_t start, int64_t end, int list)
{
    if (!IsValidList(list))
        return E_INVALIDARG;
    if (const TimelineItem* item = OwningItem()) {
        const int64_t toMedia = item->outerIn - item->start;
        start = start + toMedia;
        end = end + toMedia;
    }
    return m_lists[ListIndex(list)].Edit(start, end);
}

HResult MediaParamsRecord::AddMediaRange(int64_t start, int64_t end, int list)
{
    return IsValidList(list) ? m_lists[ListIndex(list)].Add(start, end) : E_INVALIDARG;
}

HResult MediaParamsRecord::GetRange(int index, int64_t* start, int64_t* end, int list) const
{
    if (!IsValidList(list))
        return E_INVALIDARG;
    const HResult result = m_lists[ListIndex(list)].Get(index, start, end);
    if (Failed(result))
        return result;
    if (const TimelineItem* item = OwningItem()) {
        const int64_t toTimeline = item->start - item->outerIn;
        *start = *start + toTimeline;
        *end = *end + toTimeline;
        // Mapped only after the shift, since the model works in timeline time.
        model->MapRange(start, end);
    }
    return S_OK;
}

int MediaParamsRecord::RangeCount(int list) const
{
    return IsValidList(list) ? m_lists[ListIndex(list)].Count() : 0;
}

int MediaParamsRecord::Apply(int /*flag*/)
{
    return RangeCount(kSwapList);
}

void MediaParamsRecord::GetTimes(int index, int64_t* a, int64_t* b, int flag) const
{
    *a = 0;
    *b = 0;
    GetRange(index, a, b, flag ? kSwapList : 0);
}
