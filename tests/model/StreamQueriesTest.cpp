/*
 * Checks the model's read-only questions about its streams: which items lie in a range or at a
 * time, how long a stream is, who an item's neighbours are and how loud the audio is, along with
 * setting an item's media ranges. The models are built without a renderer, so these answers come
 * from the items alone. Each test adds items, keeps the returned ids and compares the answers with
 * them. Most lookups treat an item as including its start but not its end; variants that count a
 * touching end or start are tested beside them. Unknown ids are passed too, because they get fixed
 * fallback values that differ from call to call.
 */
#include "ModelFixtures.h"

#include "model/timeline/ClipNeighbourIndex.h"
#include "model/items/StreamType.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace {

// One query range from a to b, with the answer expected for the single item at 10 to 20.
struct OccupiedCase {
    int64_t a, b;
    bool inclusive;
    bool expected;
};

TEST(IsRangeOccupied, ExclusiveMeansOverlapAndInclusiveCountsTouchingStarts)
{
    TimelineModel model(false);
    // These are raw time units and not seconds; only the order of the numbers matters here.
    AddItem(model, StreamMainVideo, 10, 20); // the only item of the stream
    AddItem(model, StreamAudio, 0, 100);     // another stream never counts
    // S and E are the item's start and end, A and B the range. The inclusive form differs only in
    // allowing S = B: for 0 to 10 the item's start equals B, so it counts, while for 20 to 30 its
    // end equals A and it still does not.
    const OccupiedCase cases[] = {
        // Exclusive: S < B and E > A.
        {10, 20, false, true},  // exactly equal
        {10, 15, false, true},  // shares the start
        {15, 20, false, true},  // shares the end
        {5, 25, false, true},   // covers it
        {12, 18, false, true},  // inside it
        {0, 10, false, false},  // touches the start
        {20, 30, false, false}, // touches the end
        {0, 5, false, false},
        {15, 15, false, true},  // a point inside
        {10, 10, false, false}, // a point on the start
        // Inclusive.
        {10, 20, true, true},
        {10, 10, true, true},   // a point at the start
        {20, 20, true, false},  // a point at the end
        {0, 10, true, true},    // an item starting at B counts
        {20, 30, true, false},  // an item ending at A does not
        {12, 18, true, true},
        {0, 5, true, false},
    };
    for (const OccupiedCase& c : cases)
        EXPECT_EQ(model.IsRangeOccupied(c.a, c.b, StreamMainVideo, c.inclusive), c.expected)
            << c.a << ".." << c.b << (c.inclusive ? " inclusive" : " exclusive");
}

TEST(StreamQueries, LengthsCountVideoAndAudioThatHasSound)
{
    TimelineModel model(false);
    AddItem(model, StreamMainVideo, 2 * Sec, 5 * Sec);
    AddItem(model, StreamMainVideo, 5 * Sec, 9 * Sec);
    const int silent = AddItem(model, StreamAudio, 0, 20 * Sec);
    // The two clips add up to 3 + 4 = 7 s. The 2 s before the first clip are not part of the
    // length, but they are part of the stream's end at 9 s.
    EXPECT_EQ(model.GetStreamLength(StreamMainVideo), 7 * Sec);
    EXPECT_EQ(model.GetStreamEnd(StreamMainVideo), 9 * Sec);
    EXPECT_EQ(model.GetStreamLength(StreamMainVideoAlias), 7 * Sec);
    // The silent item is still counted as an item, but it adds no length until its hasAudio is
    // set.
    EXPECT_EQ(model.GetStreamLength(StreamAudio), 0);
    EXPECT_EQ(model.GetStreamLength(StreamSecondVideo), 0);
    EXPECT_EQ(model.GetItemCount(StreamAudio), 1);
    EXPECT_FALSE(model.HasAudio());

    ItemOf(model, silent).hasAudio = 1;
    EXPECT_EQ(model.GetStreamLength(StreamAudio), 20 * Sec);
    EXPECT_TRUE(model.HasAudio());
}

TEST(StreamQueries, ItemsAtATime)
{
    TimelineModel model(false);
    const int first = AddItem(model, StreamMainVideo, 0, 5 * Sec);
    const int second = AddItem(model, StreamMainVideo, 5 * Sec, 8 * Sec);
    EXPECT_EQ(model.FindItemAtTime(StreamMainVideo, 0), first);
    EXPECT_EQ(model.FindItemAtTime(StreamMainVideo, 5 * Sec), second); // an item's end is the next one's
    // Nothing follows the second clip, so its end at 8 s belongs to no item.
    EXPECT_EQ(model.FindItemAtTime(StreamMainVideo, 8 * Sec), -1);
    EXPECT_EQ(model.FindItemAtTime(StreamAudio, Sec), -1);
    // This variant also accepts an item that ends exactly at the time. Note that it takes the time
    // before the stream.
    EXPECT_EQ(model.FindItemAtOrEndingAt(8 * Sec, StreamMainVideo), second);
    EXPECT_EQ(model.FindItemAtOrEndingAt(9 * Sec, StreamMainVideo), -1);
    EXPECT_EQ(model.FindItemAtOrEndingAt(0, StreamAudio), -1);
}

TEST(StreamQueries, StreamIdsAreInTimeOrderThenByReference)
{
    TimelineModel model(false);
    const int late = AddItem(model, StreamAudio, 9 * Sec, 10 * Sec, 0);
    // The last argument is the reference that orders items with the same start. The lower
    // reference belongs to the item that ends later, so sorting by end would give a different
    // order.
    const int tieHigh = AddItem(model, StreamAudio, Sec, 2 * Sec, 5);
    const int tieLow = AddItem(model, StreamAudio, Sec, 3 * Sec, 2);
    AddItem(model, StreamMainVideo, 0, Sec);
    std::vector<int> ids;
    model.ListItemIdsOfStream(StreamAudio, &ids);
    EXPECT_EQ(ids, (std::vector<int>{tieLow, tieHigh, late}));
    EXPECT_EQ(model.GetNthItemIdOfStream(StreamAudio, 2), late);
    // Three items have the indexes 0 to 2. A larger index throws instead of returning a fallback,
    // unlike the lookups by id.
    EXPECT_THROW(model.GetNthItemIdOfStream(StreamAudio, 3), std::out_of_range);
    int64_t start = -1, end = -1;
    model.GetNthItemTimes(StreamAudio, 1, &start, &end);
    EXPECT_EQ(start, Sec);
    EXPECT_EQ(end, 2 * Sec);
    EXPECT_EQ(model.GetIndexInStream(tieHigh), 1);
}

// The sorted index the reflow uses answers as the neighbour queries do: exact touches
// first, else the nearest on each side, the lowest id among equals.
TEST(StreamQueries, ClipNeighbourIndexAnswersAsTheNeighbourQueries)
{
    TimelineModel model(false);
    StreamBucket main;
    // The clips are out of order, overlap, and share starts and ends, so the index has to sort
    // them and settle ties itself.
    for (const auto& [start, end] : {std::pair<int64_t, int64_t>{6, 9}, {0, 5}, {0, 4}, {6, 8}, {12, 14}, {3, 7}, {20, 25}})
        main.push_back({nullptr, AddItem(model, StreamMainVideo, start * Sec, end * Sec)});
    // The entries were made with a null item; the pointers must be filled in before the index is
    // built.
    for (StreamBucketEntry& entry : main)
        model.FindItem(entry.id, &entry.item);
    const ClipNeighbourIndex index(main);
    // The ranges cover touches on both sides (5 to 6), gaps, places before and after all clips,
    // empty ranges and one that runs backwards (7 to 3).
    for (const auto& [start, end] : {std::pair<int64_t, int64_t>{5, 6}, {4, 6}, {9, 12}, {10, 11}, {-2, -1}, {14, 20},
                                     {26, 27}, {0, 0}, {7, 3}, {13, 13}}) {
        // Each range becomes a real transition because the model's queries take an item id.
        // Earlier ones stay in the model, but they are in another stream and do not count as
        // clips.
        const int transition = AddItem(model, StreamTransition, start * Sec, end * Sec);
        EXPECT_EQ(index.Before(start * Sec), model.FindClipBefore(transition, true)) << start << "-" << end;
        EXPECT_EQ(index.After(start * Sec, end * Sec), model.FindClipAfter(transition, true)) << start << "-" << end;
    }
    // IndexOf gives the place in the bucket as it was filled, not the place in time order: the
    // clip at 6 s to 9 s has index 0 although others start earlier.
    for (size_t place = 0; place < main.size(); ++place)
        EXPECT_EQ(index.IndexOf(main[place].id), static_cast<int>(place));
    EXPECT_EQ(index.IndexOf(999), -1);
}

TEST(StreamQueries, NeighboursAroundATransition)
{
    TimelineModel model(false);
    // The first clip, the transition and the second clip touch one another; the third clip stands
    // alone behind a 3 s gap.
    const int clipA = AddItem(model, StreamMainVideo, 0, 5 * Sec);
    const int fade = AddItem(model, StreamTransition, 5 * Sec, 6 * Sec);
    const int clipB = AddItem(model, StreamMainVideo, 6 * Sec, 9 * Sec);
    const int clipC = AddItem(model, StreamMainVideo, 12 * Sec, 14 * Sec);

    EXPECT_EQ(model.FindTransitionAfter(clipA), fade);
    EXPECT_EQ(model.FindTransitionBefore(clipB), fade);
    EXPECT_EQ(model.FindTransitionBefore(clipA), -1);
    EXPECT_EQ(model.FindClipBefore(fade, false), clipA);
    EXPECT_EQ(model.FindClipAfter(fade, false), clipB);
    // With false the clips have to touch. The second clip ends at 9 s and the third starts at 12
    // s, so only the nearest search, with true, finds it.
    EXPECT_EQ(model.FindClipBefore(clipC, false), -1);
    EXPECT_EQ(model.FindClipBefore(clipC, true), clipB);  // the nearest is never the clip itself
    EXPECT_EQ(model.FindClipAfter(clipB, true), clipC);
    EXPECT_EQ(model.FindClipAfter(clipC, true), -1);
    EXPECT_EQ(model.FindClipAfter(99, true), -1);

    EXPECT_EQ(model.GetIndexInStream(fade), 1);   // the clip starting at or after it
    EXPECT_EQ(model.GetIndexInStream(clipC), 2);
    // An unknown id gives 0, the same as the first item of a stream, so the index cannot be used
    // to test whether an item exists.
    EXPECT_EQ(model.GetIndexInStream(99), 0);
    EXPECT_TRUE(model.IsLastItemOfStream(clipC));
    EXPECT_FALSE(model.IsLastItemOfStream(clipB));
    EXPECT_EQ(model.FindMatchingItem(ItemOf(model, clipB)), clipB);
}

TEST(StreamQueries, RangesOfAnItem)
{
    TimelineModel model(false);
    const int id = AddItem(model, StreamMainVideo, 0, 10 * Sec);
    TimelineItem& item = ItemOf(model, id);
    item.mediaIn = 2 * Sec;
    item.mediaOut = 12 * Sec;
    item.outerIn = 2 * Sec;
    item.outerOut = Sec;

    // The outer in grows from 2 s to 3 s, so the media range slides by 1 s at both ends and stays
    // 10 s long.
    EXPECT_EQ(model.SetItemOuterRange(id, 3 * Sec, 0), S_OK);
    EXPECT_EQ(item.mediaIn, 3 * Sec);
    EXPECT_EQ(item.mediaOut, 13 * Sec);

    item.flags = ItemFlagOuterInOffset | ItemFlagOuterOutOffset;
    item.outerInOffset = Sec;
    item.outerOutOffset = 5 * Sec;
    int64_t head = -1, tail = -1;
    EXPECT_TRUE(model.GetItemEditRange(id, &head, &tail));
    // Each offset is taken off its outer value: 3 - 1 = 2 s at the head. At the tail the outer out
    // was set to 0 above, so 0 - 5 would be negative and becomes 0.
    EXPECT_EQ(head, 2 * Sec);
    EXPECT_EQ(tail, 0); // never below 0

    EXPECT_EQ(model.SetItemOptionalRange(id, -1, 4 * Sec), S_OK);
    int64_t optionalStart = 0, optionalEnd = 0;
    EXPECT_EQ(model.GetItemOptionalRange(id, &optionalStart, &optionalEnd), S_OK);
    // The -1 is stored and returned as it is, not clamped to 0.
    EXPECT_EQ(optionalStart, -1);
    EXPECT_EQ(optionalEnd, 4 * Sec);

    item.segments.push_back(std::make_unique<CutSegment>(Sec, 3 * Sec));
    int64_t withoutCuts = 0;
    model.GetItemMediaLengthWithoutCuts(id, &withoutCuts);
    // The media range is 10 s long and the cut removes 2 s of it.
    EXPECT_EQ(withoutCuts, 8 * Sec);

    // The values start at 1 so that the fallbacks can be seen. They are not uniform: the first
    // range value is reset to 0, the third to -1, and the checked length to -1.
    int64_t a = 1, b = 1, c = 1, d = 1;
    EXPECT_EQ(model.GetItemRanges(99, &a, &b, &c, &d), E_FAIL);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(model.GetItemLengthChecked(99, &a), E_FAIL);
    EXPECT_EQ(a, -1);
}

TEST(StreamQueries, LevelsComeFromAudioItemsWithMedia)
{
    TimelineModel model(false);
    // Adds an audio item with an outer in of 1 s and a media object that reports the given level
    // and a peak 1 s long. It returns that object so the test can read which range it was asked
    // for.
    const auto addAudio = [&](int stream, int64_t start, int64_t end, int level, int64_t peakAt) {
        const int id = AddItem(model, stream, start, end);
        TimelineItem& item = ItemOf(model, id);
        item.hasAudio = 1;
        item.outerIn = Sec;
        auto media = std::make_shared<CountedMedia>(level, peakAt, peakAt + Sec);
        item.media = media;
        return media;
    };
    auto quiet = addAudio(StreamMainAudio, 0, 10 * Sec, 20, Sec);
    auto loud = addAudio(StreamExtraAudio, 4 * Sec, 6 * Sec, 70, 0);
    AddItem(model, StreamAudio, 0, 10 * Sec); // no media object: not asked

    EXPECT_EQ(model.GetPeakLevel(5 * Sec, 8 * Sec), 70);
    // The range 5 s to 8 s meets this item from 5 s to 6 s, which is 1 s to 2 s into the item;
    // adding the outer in of 1 s gives 2 s to 3 s.
    EXPECT_EQ(loud->lastFrom, 2 * Sec); // media time: offset into the item plus its outer in
    EXPECT_EQ(loud->lastTo, 3 * Sec);
    // The loud item ends at 6 s, so only the quiet one is left in this range.
    EXPECT_EQ(model.GetPeakLevel(7 * Sec, 8 * Sec), 20);
    EXPECT_EQ(model.GetPeakLevel(10 * Sec, 12 * Sec), 0); // touching is no overlap

    int64_t start = 0, end = 0;
    model.FindPeakPosition(&start, &end);
    // The loudest item decides. Its peak, reported as 0 s to 1 s, is counted from the item's start
    // at 4 s, which gives 4 s to 5 s.
    EXPECT_EQ(start, 4 * Sec);
    EXPECT_EQ(end, 5 * Sec);
}

} // namespace
