// Item record operations of the model: length checks, cut reconciliation, flags.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <limits>

namespace {

int64_t CutLengthOf(const std::vector<std::unique_ptr<ItemSegment>>& segments)
{
    int64_t total = 0;
    for (const auto& segment : segments)
        if (segment->type == SegmentCut)
            total += segment->Length();
    return total;
}

} // namespace

// Compares the item's length on the timeline with its media range less the cuts. Up to 5 units
// either way counts as equal: timeline 100, media 130 and cuts 27 give 100 - 103 = -3, so the
// result is false. A null item also gives false.
bool TimelineModel::IsItemLengthOffMedia(const TimelineItem* item)
{
    if (!item)
        return false;
    const int64_t difference = (item->end - item->start) - ((item->mediaOut - item->mediaIn) - item->CutLength());
    return difference > 5 || difference < -5;
}

// Edits the cuts until media range minus cuts equals the timeline length. False can come after
// some cuts were already collapsed, so it does not mean the segments are untouched.
bool TimelineModel::ReconcileItemCuts(std::vector<std::unique_ptr<ItemSegment>>& segments, TimelineItem& item) const
{
    const bool asIs = item.HasFlag(ItemFlagAsIsUnbound | ItemFlagAsIs | ItemFlagRecording);
    if (!IsAudioStream(item.stream) && asIs)
        return true;

    const int64_t cuts = CutLengthOf(segments);
    const int64_t timelineLength = item.end - item.start;
    const int64_t byMediaRange = (item.mediaOut - item.mediaIn - cuts) - timelineLength;
    const int64_t byMediaLength = (item.mediaDuration - item.outerOut - item.outerIn - cuts) - timelineLength;
    // The used range and the full duration less its outer parts must be off by the same amount;
    // otherwise nothing is changed.
    if (byMediaRange != byMediaLength)
        return false;
    if (byMediaRange == 0)
        return true;

    if (byMediaRange > 0) {
        // The media is longer than the timeline: the first cut takes the rest.
        for (auto& segment : segments) {
            if (segment->type == SegmentCut) {
                segment->end = segment->end + byMediaRange;
                return true;
            }
        }
        return false;
    }

    // The lowest int64_t has no positive counterpart, so negating it below would overflow.
    if (byMediaRange == std::numeric_limits<int64_t>::min())
        return false;
    // The timeline is longer: give the shortfall back from the cuts in order.
    int64_t shortfall = -byMediaRange;
    for (auto& segment : segments) {
        if (segment->type != SegmentCut)
            continue;
        const int64_t length = segment->Length();
        // With a shortfall of 20 and cuts of 15 and 15, the first becomes empty, 5 remain, and the
        // second shrinks to 10.
        if (length <= shortfall) {
            segment->end = segment->start;
            shortfall -= length;
        } else {
            segment->end = segment->end - shortfall;
            return true;
        }
    }
    return shortfall == 0;
}

bool TimelineModel::ItemByIdHasFlag(int id, int flag) const
{
    const TimelineItem* item = Find(id);
    return item && item->HasFlag(flag);
}

bool TimelineModel::ItemHasMediaSegmentOrAudio(int id) const
{
    const TimelineItem* item = Find(id);
    return item && item->HasMediaSegmentOrAudio();
}
