/*
 * Checks how a MediaParamsRecord translates time ranges between the timeline and the media of its
 * item, and how the TimeRangeList it keeps them in merges and replaces entries. Callers pass and
 * receive timeline times; the stored list is read directly only to show the shift. The shift
 * follows the item's current start, so a record whose item or model is absent leaves times
 * unshifted.
 */
#include <gtest/gtest.h>

#include "model/items/StreamType.h"
#include "playback/renderer/MediaParamsRecord.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

std::pair<int64_t, int64_t> RangeAt(const MediaParamsRecord& record, int index, int list)
{
    int64_t start = -1, end = -1;
    EXPECT_EQ(record.GetRange(index, &start, &end, list), S_OK);
    return {start, end};
}

TEST(MediaParamsRecord, RangesAreKeptInMediaTimeAndGivenInTimelineTime)
{
    TimelineModel model(false);
    TimelineItem& item = ItemOf(model, AddItem(model, StreamSecondVideo, 10 * Sec, 20 * Sec));
    item.outerIn = 2 * Sec;
    MediaParamsRecord record(0, &model);

    // Clamped to the item [10 s, 20 s], then moved into media time by 2 s − 10 s.
    EXPECT_EQ(record.AddRangeToList1(5 * Sec, 12 * Sec), S_OK);
    // Cut to 18..20 s by the item's end, then stored as 10..12 s, because this item's shift is 2 −
    // 10 = −8 s.
    EXPECT_EQ(record.AddRangeToList1(18 * Sec, 25 * Sec), S_OK);
    EXPECT_EQ(record.Ranges(1).Ranges(), (std::vector<TimeRange>{{2 * Sec, 4 * Sec}, {10 * Sec, 12 * Sec}}));
    // Reading adds the 8 s back, so the clamped start of 10 s returns, not the 5 s asked for.
    EXPECT_EQ(RangeAt(record, 0, 1), std::make_pair(10 * Sec, 12 * Sec));
    EXPECT_EQ(RangeAt(record, 1, 1), std::make_pair(18 * Sec, 20 * Sec));

    // An edit is not clamped and can shrink a range.
    EXPECT_EQ(record.EditRange(11 * Sec, 11 * Sec + 500 * Ms, 1), S_OK);
    EXPECT_EQ(RangeAt(record, 0, 1), std::make_pair(11 * Sec, 11 * Sec + 500 * Ms));

    // What the renderer update walks: the swap ranges, through the record's own query.
    EXPECT_EQ(record.Apply(1), 2);
    int64_t a = 0, b = 0;
    record.GetTimes(1, &a, &b, 1);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(18 * Sec, 20 * Sec));
    EXPECT_EQ(record.RangeCount(0), 0);

    // Moving the item moves the ranges with it.
    item.start += 5 * Sec;
    item.end += 5 * Sec;
    EXPECT_EQ(RangeAt(record, 1, 1), std::make_pair(23 * Sec, 25 * Sec));
}

TEST(MediaParamsRecord, WithoutItemTheTimesStayAsGiven)
{
    TimelineModel model(false);
    AddItem(model, StreamSecondVideo, 10 * Sec, 20 * Sec);
    MediaParamsRecord unknownItem(99, &model);
    MediaParamsRecord noModel(0, nullptr);
    for (MediaParamsRecord* record : {&unknownItem, &noModel}) {
        EXPECT_EQ(record->AddRangeToList0(3 * Sec, 4 * Sec), S_OK);
        EXPECT_EQ(RangeAt(*record, 0, 0), std::make_pair(3 * Sec, 4 * Sec));
        // The range 1..2 is valid in itself; it is the list number 2 that is refused.
        EXPECT_EQ(record->AddRange(1, 2, 2), E_INVALIDARG);
        int64_t start = 0, end = 0;
        EXPECT_EQ(record->GetRange(1, &start, &end, 0), E_INVALIDARG);
    }
}

TEST(TimeRangeList, AddMergesOverlapsAndEditReplacesThem)
{
    TimeRangeList list;
    EXPECT_EQ(list.Add(10, 20), S_OK);
    EXPECT_EQ(list.Add(40, 50), S_OK);
    // Added last but kept first: the list is ordered by start, not by insertion.
    EXPECT_EQ(list.Add(0, 5), S_OK);
    EXPECT_EQ(list.Add(20, 30), S_OK); // touches [10, 20]
    EXPECT_EQ(list.Ranges(), (std::vector<TimeRange>{{0, 5}, {10, 30}, {40, 50}}));
    // Overlaps both 10..30 and 40..50. Both go, and the new bounds stand as given instead of
    // growing to the union 10..50.
    EXPECT_EQ(list.Edit(12, 45), S_OK);
    EXPECT_EQ(list.Ranges(), (std::vector<TimeRange>{{0, 5}, {12, 45}}));
    EXPECT_EQ(list.Add(9, 8), E_INVALIDARG);
    EXPECT_EQ(list.RemoveAt(0), S_OK);
    // One range is left after the removal, so index 1 is now past the end.
    EXPECT_EQ(list.RemoveAt(1), E_INVALIDARG);
    EXPECT_EQ(list.Ranges(), (std::vector<TimeRange>{{12, 45}}));
}

} // namespace
