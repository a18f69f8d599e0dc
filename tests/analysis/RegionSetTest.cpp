/*
 * Checks the set that keeps the rectangles of events together with their overlaps and finds the
 * best-weighted area among them. One test makes random insertions and removals and compares the
 * set after each step with a closure computed by brute force. The others use small cases with
 * results worked out by hand: shared rectangles, scores and thresholds, measuring a candidate, and
 * the cap on overlaps. Events are plain numbers that also index the set's slots.
 */
#include "analysis/RegionSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

using Key = std::array<int, 4>;
// An array compares element by element, which gives rectangles the order that std::set needs.
Key KeyOf(const ActivityRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// The present rectangles closed under intersection of positive area, by brute force.
std::set<Key> Closure(const std::map<int, ActivityRect>& present)
{
    std::set<Key> closure;
    for (const auto& [event, rect] : present)
        closure.insert(KeyOf(rect));
    // Repeats until a pass adds nothing, because an overlap found in one pass can overlap a third
    // rectangle in the next. It ends, since every new edge is taken from an existing one.
    for (bool grew = true; grew;) {
        grew = false;
        // Works on a copy, so that what this pass inserts is not visited before the next.
        const std::set<Key> current = closure;
        for (const Key& a : current)
            for (const Key& b : current) {
                const ActivityRect common = IntersectRects({a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]});
                if (!common.IsEmpty() && closure.insert(KeyOf(common)).second)
                    grew = true;
            }
    }
    return closure;
}

// Compares the set with present, the events that should be in it. An ASSERT leaves only this
// helper, so the caller has to look at HasFailure itself.
void ExpectInvariants(const RegionSet& set, const std::map<int, ActivityRect>& present)
{
    std::set<Key> live;
    for (size_t i = 0; i < set.Items().size(); ++i) {
        const RegionSetItem& item = set.Items()[i];
        // Items that are no longer live stay in the list and count for nothing.
        if (!item.live)
            continue;
        EXPECT_TRUE(live.insert(KeyOf(item.rect)).second) << "a rectangle is in two items";
        // Filled in rising event order, as the map is sorted; the item's own list is sorted below
        // to match.
        std::vector<int> covering;
        for (const auto& [event, rect] : present)
            if (RectContains(rect, item.rect))
                covering.push_back(event);
        std::vector<int> actual = item.coveringEvents;
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, covering);
        // at throws for an event that was removed, so a stale owner is noticed as well.
        for (int event : item.ownEvents)
            EXPECT_EQ(present.at(event), item.rect);
    }
    // Equality works both ways: an overlap that is missing fails, and so does one that should have
    // gone.
    EXPECT_EQ(live, Closure(present));
    for (const auto& [event, rect] : present) {
        const RegionSetSlot& slot = set.Slots()[event];
        ASSERT_TRUE(slot.present);
        EXPECT_EQ(set.Items()[slot.item].rect, rect);
        const auto& own = set.Items()[slot.item].ownEvents;
        EXPECT_NE(std::find(own.begin(), own.end(), event), own.end());
    }
}

TEST(RegionSet, KeepsItsInvariantsAgainstABruteForceOracle)
{
    // A fixed seed, so a failing round comes back on the next run.
    std::mt19937 random(2024);
    for (int round = 0; round < 40; ++round) {
        RegionSet set;
        std::map<int, ActivityRect> present;
        std::vector<ActivityRect> shapes;
        for (int i = 0; i < 12; ++i) {
            // A small grid, so equal and touching rectangles happen often.
            const int l = static_cast<int>(random() % 8) * 10, t = static_cast<int>(random() % 8) * 10;
            // Sides are 10 to 50 long. Braces evaluate their values from left to right, so the
            // seed determines every shape.
            shapes.push_back({l, t, l + 10 + static_cast<int>(random() % 5) * 10, t + 10 + static_cast<int>(random() % 5) * 10});
        }
        for (int step = 0; step < 60; ++step) {
            const int event = static_cast<int>(random() % shapes.size());
            // Two steps in three insert. Repeated insertions and removals of absent events occur
            // too, and the map ignores them just as the set must.
            if (random() % 3 != 0) {
                set.Insert(event, shapes[event]);
                present.emplace(event, shapes[event]);
            } else {
                set.Remove(event);
                present.erase(event);
            }
            ExpectInvariants(set, present);
            if (HasFailure())
                return;
        }
        // With overlaps skipped, the set could not equal the full closure.
        EXPECT_EQ(set.SkippedOverlapCount(), 0u);
    }
}

TEST(RegionSet, SharesIdenticalRectanglesAndIgnoresRepeats)
{
    RegionSet set;
    set.Insert(0, {0, 0, 10, 10});
    set.Insert(0, {50, 50, 60, 60}); // already present: nothing changes
    set.Insert(1, {0, 0, 10, 10});
    EXPECT_EQ(set.LiveItemCount(), 1u);
    // Event 1 still has the same rectangle, so the shared item must outlive event 0.
    set.Remove(0);
    EXPECT_EQ(set.LiveItemCount(), 1u);
    set.Remove(1);
    EXPECT_EQ(set.LiveItemCount(), 0u);
    set.Remove(7); // past the slots
}

TEST(RegionSet, TheOverlapOfTwoEventsWinsAndTheThresholdLimitsTheUnion)
{
    RegionSet set;
    set.Insert(0, {0, 0, 20, 20});
    set.Insert(1, {10, 10, 30, 30});
    set.Insert(2, {20, 0, 40, 10}); // touches event 0 only along an edge
    // Three rectangles and one overlap, {10, 10, 20, 20}. Event 2 meets event 1 along the line y =
    // 10, which has no area.
    EXPECT_EQ(set.LiveItemCount(), 4u);
    set.SetWeight(0, 1.0, 1);
    set.SetWeight(1, 2.0, 1);
    set.SetWeight(2, 0.5, 1);
    EXPECT_EQ(set.BestUnion(0.0), (ActivityRect{0, 0, 40, 30}));
    // The overlap scores 1.0 + 2.0 = 3.0 and is alone above 2.5; the single events reach 2.0 at
    // most.
    EXPECT_EQ(set.BestUnion(2.5), (ActivityRect{10, 10, 20, 20}));
    ASSERT_FALSE(set.Scores().empty());
    EXPECT_DOUBLE_EQ(set.Scores().front().score, 3.0);
}

TEST(RegionSet, WithoutWeightsThereIsNoBestAreaAndAMissedCandidateMeasuresNothingInside)
{
    RegionSet set;
    set.Insert(0, {0, 0, 10, 10});
    set.Insert(1, {100, 100, 120, 110});
    EXPECT_EQ(set.BestUnion(0.0), NoRect);

    set.SetWeight(0, 2.0, 1);
    set.SetWeight(1, 1.0, 1);
    // Starting values that no measurement gives, so a result left unwritten would show.
    double inside = -1, outside = -1;
    ActivityPoint centre;
    EXPECT_EQ(set.Measure({500, 500, 600, 600}, &inside, &outside, &centre), (ActivityRect{0, 0, 120, 110}));
    EXPECT_EQ(inside, 0.0);
    // Area times weight: 10 x 10 at 2.0 and 20 x 10 at 1.0 make 400, all of it outside the
    // candidate.
    EXPECT_EQ(outside, 100 * 2.0 + 200 * 1.0);
    EXPECT_EQ(centre, (ActivityPoint{-1, -1}));

    // The candidate is event 0's own rectangle: its 200 move inside, and the centre is the middle
    // of that rectangle.
    EXPECT_EQ(set.Measure({0, 0, 10, 10}, &inside, &outside, &centre), (ActivityRect{0, 0, 120, 110}));
    EXPECT_EQ(inside, 200.0);
    EXPECT_EQ(outside, 200.0);
    EXPECT_EQ(centre, (ActivityPoint{5, 5}));
}

TEST(RegionSet, CapsTheOverlapItemsOfAPileOfRectangles)
{
    // Staggered rectangles that all overlap: their intersections number in the
    // thousands without the cap.
    RegionSet set(500);
    // Left edges end at 237 and right edges begin at 400, top edges stay below 50 and bottom edges
    // begin at 400, so all 80 share a common area.
    for (int i = 0; i < 80; ++i)
        set.Insert(i, {i * 3, (i * 7) % 50, 400 + i * 2, 400 + (i * 5) % 60});
    // The cap limits the overlaps only; the 80 inserted rectangles come on top of it.
    EXPECT_LE(set.LiveItemCount(), 500u + 80u);
    EXPECT_GT(set.SkippedOverlapCount(), 0u);
    for (int i = 0; i < 80; ++i)
        set.Remove(i);
    // Removing the events must take the overlap items with them, also after some were skipped.
    EXPECT_EQ(set.LiveItemCount(), 0u);
}

} // namespace
