/*
 * Checks when two timeline items count as equal, and how snapshots of an item map use that to
 * share records. The tests build items that carry one segment of each kind, change the live items,
 * and compare the results with what was captured before. A snapshot is taken from the map together
 * with the previous snapshot, whose records are reused for items that still match. Sharing is
 * checked by comparing record addresses, not contents. Media objects stay outside all of this:
 * they don't affect equality and aren't kept in records.
 */
#include "ModelFixtures.h"

#include "model/items/ItemSnapshot.h"
#include "model/items/StreamType.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The order of the segments matters: the tests reach them by index and static_cast them, with the
// cut at 0, the ramp at 1 and the media segment at 2. Another order would make those casts
// undefined.
std::unique_ptr<TimelineItem> ClipWithSegments(int64_t start)
{
    auto item = MakeItem(StreamMainVideo, start, start + Sec);
    item->path = wxT("/media/a.mp4");
    item->segments.push_back(std::make_unique<CutSegment>(0, Ms, CutSegment::FlagKeep));
    item->segments.push_back(std::make_unique<LevelRampSegment>(0, Sec, 0.5f, 1.0f));
    item->segments.push_back(std::make_unique<MediaSegment>(0, Sec, wxT("/media/b.wav"), 10, 20));
    return item;
}

// Gives the record's address, so that tests can compare identity, or null when the snapshot has no
// such id. The snapshot keeps ownership.
const TimelineItem* RecordOf(const ItemSnapshot& snapshot, int id)
{
    const ItemSnapshot::Record* record = snapshot.Find(id);
    return record ? record->get() : nullptr;
}

TEST(ItemSnapshot, ItemsMatchUnlessAFieldOrASegmentDiffers)
{
    const struct {
        const char* change;
        std::function<void(TimelineItem&)> apply;
        bool stillMatches;
    } cases[] = {
        {"nothing", [](TimelineItem&) {}, true},
        {"another media object", [](TimelineItem& item) { item.media = std::make_shared<CountedMedia>(); }, true},
        {"start", [](TimelineItem& item) { item.start += 1; }, false},
        {"path", [](TimelineItem& item) { item.path += wxT("x"); }, false},
        {"display name", [](TimelineItem& item) { item.displayName = wxT("other"); }, false},
        {"audio format", [](TimelineItem& item) { item.audioFormat.channels = 6; }, false},
        {"lane", [](TimelineItem& item) { item.lane = 3; }, false},
        {"cut flags", [](TimelineItem& item) { static_cast<CutSegment&>(*item.segments[0]).flags = 0; }, false},
        {"ramp level", [](TimelineItem& item) { static_cast<LevelRampSegment&>(*item.segments[1]).endLevel = 0.9f; }, false},
        {"media segment path", [](TimelineItem& item) { static_cast<MediaSegment&>(*item.segments[2]).path = wxT("/c"); }, false},
        {"segment span", [](TimelineItem& item) { item.segments[1]->end = 2 * Sec; }, false},
        {"segment kind", [](TimelineItem& item) { item.segments[0] = std::make_unique<LevelRampSegment>(0, Ms, 1.0f, 1.0f); }, false},
        {"segment count", [](TimelineItem& item) { item.segments.pop_back(); }, false},
    };
    const auto original = ClipWithSegments(0);
    for (const auto& test : cases) {
        // Each case starts from a fresh copy. The copy must clone its segments: if they were
        // shared, a segment change would reach the original too and the two would still match.
        TimelineItem changed = *original;
        test.apply(changed);
        EXPECT_EQ(changed.MatchesIgnoringMedia(*original), test.stillMatches) << test.change;
        // Equality must hold or fail in both directions. With a segment removed, for example, one
        // side has two segments and the other three, whichever is asked.
        EXPECT_EQ(original->MatchesIgnoringMedia(changed), test.stillMatches) << test.change;
    }
}

// A second snapshot copies only the items changed or added since the first, drops
// the removed ones, and leaves the first as it was.
TEST(ItemSnapshot, SharesTheRecordsOfUnchangedItems)
{
    ItemMap items;
    for (int id = 0; id < 4; ++id)
        items.Insert(id, ClipWithSegments(id * Sec));
    // With an empty previous snapshot there is nothing to share, so every record is new.
    const ItemSnapshot first = ItemSnapshot::Take(items, {});

    items.Find(1)->end += Sec;
    // Only a value inside a segment changes here, while the item's own fields stay the same, so a
    // comparison of the fields alone would wrongly share the record.
    static_cast<LevelRampSegment&>(*items.Find(2)->segments[1]).startLevel = 0.25f;
    items.Take(3);
    items.Insert(5, ClipWithSegments(5 * Sec));
    const ItemSnapshot second = ItemSnapshot::Take(items, first);

    EXPECT_EQ(RecordOf(second, 0), RecordOf(first, 0));
    for (const int changed : {1, 2}) {
        EXPECT_NE(RecordOf(second, changed), RecordOf(first, changed)) << changed;
        EXPECT_TRUE(RecordOf(second, changed)->MatchesIgnoringMedia(*items.Find(changed))) << changed;
    }
    // Item 1 ran from 1 s to 2 s when first was taken. The live item now ends at 3 s, but the
    // older record keeps 2 s.
    EXPECT_EQ(RecordOf(first, 1)->end, 2 * Sec);
    EXPECT_EQ(RecordOf(second, 3), nullptr);
    ASSERT_NE(RecordOf(second, 5), nullptr);
    int walked = 0;
    for (const auto& [id, record] : second) {
        EXPECT_EQ(record, RecordOf(second, id));
        ++walked;
    }
    // Ids 0, 1, 2 and 5 remain: four items, with 3 removed and 5 added.
    EXPECT_EQ(walked, 4);
}

// Records never hold media: released media go at once, whatever snapshot is kept.
TEST(ItemSnapshot, RecordsHoldNoMediaObject)
{
    // The count is shared by all tests, so an object left over from another one would spoil the
    // check at the end.
    ASSERT_EQ(CountedMedia::alive, 0);
    ItemMap items;
    items.Insert(0, ClipWithSegments(0));
    items.Find(0)->media = std::make_shared<CountedMedia>();
    const ItemSnapshot snapshot = ItemSnapshot::Take(items, {});
    EXPECT_FALSE(RecordOf(snapshot, 0)->media);
    items.Find(0)->media.reset();
    EXPECT_EQ(CountedMedia::alive, 0);
}

} // namespace
