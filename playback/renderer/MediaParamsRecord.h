#pragma once
// The renderer's record of one second-video clip: the placement its base keeps, and two
// lists of time ranges in the clip's own media time. List 1 holds the spans in which
// the clip's picture and the main picture change places (swap ranges).
//
// The range operations take and give timeline times; the record converts them with
// its item (found in the model by item id): media time = timeline time + (outer in −
// item start). Without a model, or for an item the model does not know, the times are
// stored and given back as they are.
#include "model/items/ItemVisualProperties.h"
#include "playback/renderer/TimeRangeList.h"
#include "platform/base/HResult.h"

class TimelineItem;

class MediaParamsRecord : public ItemMediaRecord {
public:
    static constexpr int kListCount = 2;
    static constexpr int kSwapList = 1;

    MediaParamsRecord(int mediaItemId, TimelineModel* owner) : ItemMediaRecord(mediaItemId, owner) {}

    // Adds a range given in timeline time, first clamped to the item's span.
    HResult AddRange(int64_t start, int64_t end, int list);
    // Replaces the ranges that meet [start, end] (timeline time, not clamped).
    HResult EditRange(int64_t start, int64_t end, int list);
    HResult AddRangeToList0(int64_t start, int64_t end) { return AddRange(start, end, 0); }
    HResult AddRangeToList1(int64_t start, int64_t end) { return AddRange(start, end, 1); }
    HResult EditRangeInList0(int64_t start, int64_t end) { return EditRange(start, end, 0); }
    // Adds a range already in media time (as stored in a project).
    HResult AddMediaRange(int64_t start, int64_t end, int list);

    // The range in timeline time, adjusted to the model's time grid.
    HResult GetRange(int index, int64_t* start, int64_t* end, int list) const;
    int RangeCount(int list) const;
    // The stored ranges, in media time.
    const TimeRangeList& Ranges(int list) const { return m_lists[ListIndex(list)]; }

    // The number of swap ranges (what the renderer update walks).
    int Apply(int flag) override;
    // The swap range of index when flag is set, else the range of list 0.
    void GetTimes(int index, int64_t* a, int64_t* b, int flag) const override;

private:
    static int ListIndex(int list) { return list == kSwapList ? 1 : 0; }
    // The item the record belongs to, or null when its times cannot be converted.
    const TimelineItem* OwningItem() const;
    static bool IsValidList(int list) { return list == 0 || list == 1; }

    TimeRangeList m_lists[kListCount];
};
