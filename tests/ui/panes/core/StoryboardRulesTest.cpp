// The storyboard's window-free rules: where its cells lie at a height and a scroll
// position, what a point hits, where drops and arrow keys go, the transition menu's
// order and accelerators, the marker names of a clip's tip, and what happens to a drop
// of files of each kind.
#include <gtest/gtest.h>

#include "model/items/TransitionTypeTable.h"
#include "ui/panes/core/ClipMarkerNames.h"
#include "ui/panes/core/StripDropPlan.h"
#include "ui/panes/core/StripLayout.h"
#include "ui/panes/core/TransitionMenuEntries.h"

namespace {

// A strip 800 wide, 160 high, with 14-pixel text and 2-pixel edges: thumbnails of
// 110 x 129 (the height limit), transition cells of 77 x 66, 222 pixels from clip to clip.
StripLayout Layout(int scroll = 0, int height = 160)
{
    StripMetrics metrics;
    metrics.clientWidth = 800;
    metrics.clientHeight = height;
    metrics.fontHeight = 14;
    metrics.scroll = scroll;
    return StripLayout(metrics);
}

} // namespace

TEST(StripLayoutTest, CellsFollowTheHeightAndTheScrollPosition)
{
    const StripLayout layout = Layout();
    EXPECT_EQ(layout.ThumbnailHeight(), 110) << "never taller than the limit";
    EXPECT_EQ(layout.ThumbnailWidth(), 129);
    EXPECT_EQ(layout.Step(), 129 + 77 + 16);
    EXPECT_EQ(layout.ClipRect(1), (EdgeRect{230, 4, 359, 114}));
    EXPECT_EQ(layout.TransitionRect(0), (EdgeRect{145, 26, 222, 92})) << "centred between its clips";
    EXPECT_EQ(layout.NameBandRect(1, 14), (EdgeRect{230, 114, 359, 130}));
    EXPECT_EQ(Layout(100).ClipRect(1).left, 130);
    // Too low for a thumbnail: cells of no height, no division by zero anywhere.
    const StripLayout flat = Layout(0, 20);
    EXPECT_EQ(flat.ThumbnailHeight(), 0);
    EXPECT_EQ(flat.ClipRect(3).Height(), 0);
    EXPECT_EQ(flat.ClipDropIndex(500, 4), 4);
}

TEST(StripLayoutTest, PointsHitTheirCells)
{
    const StripLayout layout = Layout();
    const struct {
        EdgePoint point;
        std::optional<StripPosition> hit;
    } cases[] = {
        {{10, 10}, StripPosition{0, StripCell::Clip}},
        {{300, 120}, StripPosition{1, StripCell::Clip}}, // the name band belongs to its clip
        {{180, 50}, StripPosition{0, StripCell::Transition}},
        {{180, 100}, std::nullopt},                      // under a transition cell
        {{2, 50}, std::nullopt},                         // left of the first clip
        {{700, 50}, StripPosition{3, StripCell::Clip}},  // cells go on past the last clip
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.HitTest(c.point, 14), c.hit) << c.point.x << "," << c.point.y;
}

TEST(StripLayoutTest, DropsAndScrollingFindTheirCells)
{
    const StripLayout layout = Layout();
    EXPECT_EQ(layout.ClipDropIndex(10, 3), 0);
    EXPECT_EQ(layout.ClipDropIndex(200, 3), 1) << "between the first and the second clip";
    EXPECT_EQ(layout.ClipDropIndex(790, 3), 3) << "after the last clip";
    EXPECT_EQ(layout.ClipDropIndex(10, 0), 0);
    EXPECT_EQ(layout.TransitionDropIndex(10, 3), 0);
    EXPECT_EQ(layout.TransitionDropIndex(790, 3), 1) << "right of the last junction: the last one";
    EXPECT_EQ(layout.TransitionDropIndex(10, 1), -1) << "one clip has no junction";
    EXPECT_EQ(layout.ContentWidth(1), 800) << "never less than the client";
    EXPECT_EQ(layout.ContentWidth(10), 10 * 222 + 8 + 129);
    EXPECT_EQ(layout.ScrollToShow(layout.ClipRect(5)), 5 * 222 + 8 + 129 - 800);
    EXPECT_EQ(Layout(300).ScrollToShow(Layout(300).ClipRect(0)), 8) << "the first clip at the left edge";
    EXPECT_EQ(Layout(300).ScrollToShow(Layout(300).ClipRect(2)), 300) << "shown already";
}

TEST(StripLayoutTest, PositionsAreClampedToWhatTheStripHolds)
{
    const struct {
        StripPosition in;
        int clips;
        StripPosition out;
        bool unchanged;
    } cases[] = {
        {{5, StripCell::Clip}, 3, {3, StripCell::Clip}, false}, // the empty cell after the last
        {{3, StripCell::Clip}, 3, {3, StripCell::Clip}, true},
        {{4, StripCell::Transition}, 3, {1, StripCell::Transition}, false},
        {{2, StripCell::Transition}, 0, {0, StripCell::Clip}, false},
        {{0, StripCell::Transition}, 3, {0, StripCell::Transition}, true},
    };
    for (const auto& c : cases) {
        StripPosition position = c.in;
        EXPECT_EQ(StripLayout::Clamp(&position, c.clips), c.unchanged) << c.in.index;
        EXPECT_EQ(position, c.out) << c.in.index;
    }
}

TEST(TransitionMenuEntriesTest, SortedByNameWithAnAcceleratorEach)
{
    const wxString names[] = {"Wipe", "Fade", "Iris", "Fan", "F"};
    const std::vector<TransitionMenuEntry> entries = TransitionMenuEntriesOf(names);
    const std::vector<TransitionMenuEntry> expected = {
        {5, "&F", ""}, {2, "F&ade", ""}, {4, "Fa&n", ""}, {3, "&Iris", ""}, {1, "&Wipe", ""}};
    EXPECT_EQ(entries, expected);
    // No letter left: the & goes first.
    const wxString same[] = {"ab", "ba", "ab"};
    EXPECT_EQ(TransitionMenuEntriesOf(same)[2].text, "&ba");

    // The table's own: every type once, answering with 1 + its index.
    const std::vector<TransitionMenuEntry> table = TransitionMenuEntries();
    ASSERT_EQ(table.size(), static_cast<size_t>(TransitionTypeCount));
    for (const TransitionMenuEntry& entry : table)
        EXPECT_EQ(FindTransitionType(entry.name), entry.command - 1);
}

TEST(ClipMarkerNamesTest, ThreeNamesInTimeOrderThenAContinuation)
{
    const std::vector<TimedName> marks = {{50, "late"}, {10, "first"}, {10, "second"}, {20, ""},
                                          {30, "third"}, {5, "before"}, {100, "end"}, {101, "after"}};
    EXPECT_EQ(ClipMarkerNames(marks, 10, 30), "first, second, third") << "both ends included, empty names left out";
    EXPECT_EQ(ClipMarkerNames(marks, 10, 100), wxString::FromUTF8("first, second, third, \xE2\x80\xA6"));
    EXPECT_EQ(ClipMarkerNames(marks, 60, 99), "");
}

TEST(StripDropPlanTest, MediaStaysOnTheStripRecordingsGoToTheTimelineTheRestToTheWindow)
{
    using K = MediaKind;
    const struct {
        std::vector<MediaKind> kinds;
        StripDropAction action;
    } cases[] = {
        {{K::Video, K::StillPicture, K::Audio}, StripDropAction::TakeHere},
        {{K::Video, K::Recording}, StripDropAction::ShowTimeline},
        {{K::Video, K::Unsupported}, StripDropAction::PassOn},
        {{K::Recording, K::NeverAccepted}, StripDropAction::PassOn},
        {{}, StripDropAction::PassOn},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlanStripDrop(c.kinds), c.action) << c.kinds.size();
}
