/*
 * Checks how a timeline item is copied and how its cuts are made to agree with its length on the
 * timeline. A copy owns its own segments but shares the media object, so edits to the segments of
 * one item must not reach the other. The length tests rest on one sum: the media range minus the
 * cuts should equal the timeline length. IsItemLengthOffMedia reports a mismatch, and
 * ReconcileItemCuts edits a list of cuts to remove it.
 */
#include "ModelFixtures.h"

#include "model/items/StreamType.h"

#include <gtest/gtest.h>

namespace {

// The value -1 marks what is not set, since 0 is a valid time and a valid item id.
TEST(TimelineItem, NewItemHasItsInitialValues)
{
    const TimelineItem item;
    EXPECT_EQ(item.speed, 1.0);
    EXPECT_EQ(item.optionalStart, -1);
    EXPECT_EQ(item.optionalEnd, -1);
    EXPECT_EQ(item.lane, -1);
    EXPECT_EQ(item.flags, 0);
    EXPECT_EQ(item.audioFormat, WaveFormat::Unset());
    EXPECT_EQ(item.displayName, DefaultItemDisplayName());
    EXPECT_FALSE(item.media);
}

// Segments are held by unique_ptr through their base type, so the copy has to clone each one as
// its real type. Three different types are used to show that none loses its own fields.
TEST(TimelineItem, CopyClonesSegmentsAndSharesTheMediaObject)
{
    TimelineItem source;
    source.path = wxT("/media/a.mp4");
    source.start = 3 * Sec;
    source.media = std::make_shared<CountedMedia>();
    source.segments.push_back(std::make_unique<CutSegment>(Sec, 2 * Sec, CutSegment::FlagKeep));
    source.segments.push_back(std::make_unique<LevelRampSegment>(0, Sec, 0.5f, 1.0f));
    source.segments.push_back(std::make_unique<MediaSegment>(0, Sec, wxT("/media/b.wav"), 10, 20));

    TimelineItem copy;
    // The target starts with a segment of its own, so an assignment that appended would end with
    // four.
    copy.segments.push_back(std::make_unique<CutSegment>(0, 1)); // replaced by the copy
    copy = source;

    ASSERT_EQ(copy.segments.size(), 3u);
    EXPECT_EQ(copy.path, source.path);
    EXPECT_EQ(copy.start, source.start);
    EXPECT_EQ(copy.media, source.media);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(copy.segments[i].get(), source.segments[i].get());
        EXPECT_EQ(copy.segments[i]->type, source.segments[i]->type);
        EXPECT_EQ(copy.segments[i]->start, source.segments[i]->start);
        EXPECT_EQ(copy.segments[i]->end, source.segments[i]->end);
    }
    // The base fields match by now; the casts reach fields that only the derived types have and
    // that a clone made as the base would lose.
    EXPECT_EQ(static_cast<CutSegment&>(*copy.segments[0]).flags, CutSegment::FlagKeep);
    EXPECT_EQ(static_cast<MediaSegment&>(*copy.segments[2]).path, wxT("/media/b.wav"));

    // Changing the copy's end to 9 s must leave the source's at 2 s, which proves that the two
    // lists share nothing.
    copy.segments[0]->end = 9 * Sec;
    EXPECT_EQ(source.segments[0]->end, 2 * Sec);
}

// An assignment that cleared its segments before cloning would empty the very list it reads from.
// The segment's address must stay the same, so even cloning and replacing it would fail here.
TEST(TimelineItem, CopyOntoItselfChangesNothing)
{
    TimelineItem item;
    item.segments.push_back(std::make_unique<CutSegment>(Sec, 2 * Sec));
    const ItemSegment* segment = item.segments[0].get();
    TimelineItem& self = item;
    item = self;
    ASSERT_EQ(item.segments.size(), 1u);
    EXPECT_EQ(item.segments[0].get(), segment);
}

TEST(TimelineItem, LengthIsOffMediaBeyondFiveUnits)
{
    // Timeline length 10 s; media 12 s with a 2 s cut: equal when the difference is 0.
    for (const auto& [extra, off] : {std::pair{0, false}, {5, false}, {-5, false}, {6, true}, {-6, true}}) {
        TimelineItem item;
        item.start = 0;
        item.end = 10 * Sec + extra;
        item.mediaIn = 0;
        item.mediaOut = 12 * Sec;
        item.segments.push_back(std::make_unique<CutSegment>(Sec, 3 * Sec));
        EXPECT_EQ(TimelineModel::IsItemLengthOffMedia(&item), off) << extra;
    }
    EXPECT_FALSE(TimelineModel::IsItemLengthOffMedia(nullptr));
}

// The list in cutsAfter is compared even when expected is false, because a failed attempt may
// already have changed the cuts.
struct ReconcileCase {
    const char* name;
    int stream;
    int flags;
    int64_t timelineLength;
    int64_t mediaDuration;    // outer in and out 0: the media range is the whole media
    std::vector<std::pair<int64_t, int64_t>> cuts;
    bool expected;
    std::vector<std::pair<int64_t, int64_t>> cutsAfter;
};

TEST(ReconcileItemCuts, CutsAbsorbTheDifferenceBetweenMediaAndTimeline)
{
    // The difference is media minus cuts minus timeline. In the second row 10 - 2 - 7 leaves 1 s
    // too much, so the first cut grows from 3 s to 4 s. In "empties cuts in order" 7 s must fill
    // 9.5 s: the first cut gives its 1 s and the second 1.5 s, ending at 2.5 s. In "run out short"
    // 2 s are needed and the cut has 1 s, so the result is false with the cut already emptied.
    const ReconcileCase cases[] = {
        {"equal", 0, 0, 8 * Sec, 10 * Sec, {{Sec, 3 * Sec}}, true, {{Sec, 3 * Sec}}},
        {"media longer grows first cut", 0, 0, 7 * Sec, 10 * Sec, {{Sec, 3 * Sec}, {5 * Sec, 5 * Sec}}, true,
         {{Sec, 4 * Sec}, {5 * Sec, 5 * Sec}}},
        {"media longer without cut", 2, 0, 7 * Sec, 10 * Sec, {}, false, {}},
        {"timeline longer shrinks one cut", 0, 0, 9 * Sec, 10 * Sec, {{Sec, 3 * Sec}}, true, {{Sec, 2 * Sec}}},
        {"timeline longer empties cuts in order", 1, 0, 9500 * Ms, 10 * Sec, {{0, Sec}, {2 * Sec, 4 * Sec}}, true,
         {{0, 0}, {2 * Sec, 2500 * Ms}}},
        {"cuts run out exactly", 0, 0, 10 * Sec, 10 * Sec, {{0, Sec}, {2 * Sec, 3 * Sec}}, true,
         {{0, 0}, {2 * Sec, 2 * Sec}}},
        {"cuts run out short", 0, 0, 11 * Sec, 10 * Sec, {{0, Sec}}, false, {{0, 0}}},
        {"as-is video left alone", 0, ItemFlagAsIs, 3 * Sec, 10 * Sec, {{Sec, 3 * Sec}}, true, {{Sec, 3 * Sec}}},
        {"as-is audio reconciled", 2, ItemFlagAsIs, 7 * Sec, 10 * Sec, {{Sec, 3 * Sec}}, true, {{Sec, 4 * Sec}}},
    };
    for (const ReconcileCase& c : cases) {
        TimelineModel model(false);
        TimelineItem item;
        item.stream = c.stream;
        item.flags = c.flags;
        item.end = c.timelineLength;
        item.mediaOut = c.mediaDuration;
        item.mediaDuration = c.mediaDuration;
        // The cuts go in as a separate list, and the item supplies only the lengths, stream and
        // flags; its own segments stay empty.
        std::vector<std::unique_ptr<ItemSegment>> segments;
        for (const auto& [start, end] : c.cuts)
            segments.push_back(std::make_unique<CutSegment>(start, end));
        EXPECT_EQ(model.ReconcileItemCuts(segments, item), c.expected) << c.name;
        // Used-up cuts stay in the list with zero length, so the count must not change. The
        // assertion also keeps the indexing below within both lists.
        ASSERT_EQ(segments.size(), c.cutsAfter.size()) << c.name;
        for (size_t i = 0; i < segments.size(); ++i) {
            EXPECT_EQ(segments[i]->start, c.cutsAfter[i].first) << c.name;
            EXPECT_EQ(segments[i]->end, c.cutsAfter[i].second) << c.name;
        }
    }
}

TEST(ReconcileItemCuts, RefusesWhenMediaRangeAndMediaLengthDisagree)
{
    TimelineModel model(false);
    TimelineItem item;
    item.end = 7 * Sec;
    item.mediaOut = 10 * Sec;
    // The range covers 10 s and no outer trims explain the other 2 s, so the numbers contradict
    // each other. Judged by the range alone, 8 s against 7 s would have grown the cut to 4 s; the
    // refusal must come before any edit.
    item.mediaDuration = 12 * Sec; // 2 s more than the range with no outer trims
    std::vector<std::unique_ptr<ItemSegment>> segments;
    segments.push_back(std::make_unique<CutSegment>(Sec, 3 * Sec));
    EXPECT_FALSE(model.ReconcileItemCuts(segments, item));
    EXPECT_EQ(segments[0]->end, 3 * Sec);
}

} // namespace
