/*
 * Exercises a flat list of items whose order and levels together form a tree. ListOf writes levels
 * and check states directly, while Indent and Outdent move one item and also change the item that
 * becomes or stops being its parent. A parent taken on this way is locked, which shows as
 * HasNoChildren turning false. CanIndent and CanOutdent tell beforehand whether a move is
 * possible, and HitTest maps a pixel to a row and its check box zone.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/CheckTreeItems.h"

namespace {

// Builds a list from the levels and check states of its items.
CheckTreeItems ListOf(std::initializer_list<std::pair<int, int>> levelsAndChecks)
{
    // Levels are stored as given, even where Indent could not have produced them, such as a first
    // step from level 0 to 2.
    CheckTreeItems items;
    for (const auto& [level, check] : levelsAndChecks) {
        const int index = items.Add("item");
        items.SetLevel(index, level);
        items.SetCheck(index, check);
    }
    return items;
}

} // namespace

TEST(CheckTreeItemsTest, IndexesOutsideTheListReadAsAFreshItemAndIgnoreWrites)
{
    CheckTreeItems items;
    items.Add("only");
    // One index below the list, one just past its end and one far beyond. The reads after the
    // writes must still give the values of a new item.
    for (int index : {-1, 1, 5}) {
        items.SetCheck(index, Checked);
        items.SetLevel(index, 3);
        items.SetItemEnabled(index, false);
        EXPECT_EQ(items.GetCheck(index), Unchecked);
        EXPECT_EQ(items.GetLevel(index), 0);
        EXPECT_TRUE(items.IsItemEnabled(index));
        EXPECT_TRUE(items.HasNoChildren(index));
        EXPECT_FALSE(items.Indent(index));
        EXPECT_FALSE(items.Outdent(index));
    }
    EXPECT_EQ(items.Count(), 1);
}

TEST(CheckTreeItemsTest, ToggleCyclesFollowTheStyle)
{
    // Three-state styles run 0, 1, 2, 0; the others go from 2 straight back to 0. Manual styles
    // still report a next state, but do not take it on user input.
    const struct {
        CheckStyle style;
        int from, to;
        bool userToggles;
    } cases[] = {
        {CheckStyle::AutoThreeState, 0, 1, true}, {CheckStyle::AutoThreeState, 1, 2, true},
        {CheckStyle::AutoThreeState, 2, 0, true}, {CheckStyle::AutoTwoState, 0, 1, true},
        {CheckStyle::AutoTwoState, 1, 0, true},   {CheckStyle::AutoTwoState, 2, 0, true},
        {CheckStyle::AutoCheckBox, 1, 0, true},   {CheckStyle::ManualTwoState, 0, 1, false},
        {CheckStyle::ManualThreeState, 2, 0, false},
    };
    for (const auto& c : cases) {
        const CheckTreeItems items(c.style);
        EXPECT_EQ(items.NextState(c.from), c.to) << static_cast<int>(c.style) << " from " << c.from;
        EXPECT_EQ(items.TogglesOnUserInput(), c.userToggles);
    }
}

TEST(CheckTreeItemsTest, TwoStateStylesRefuseTheMixedState)
{
    for (CheckStyle style : {CheckStyle::ManualTwoState, CheckStyle::AutoCheckBox}) {
        CheckTreeItems items(style);
        items.Add("a");
        items.SetCheck(0, Indeterminate);
        EXPECT_EQ(items.GetCheck(0), Unchecked);
    }
    // AutoTwoState is the exception: it accepts the mixed state when set by code, and NextState
    // leads from there back to 0.
    CheckTreeItems items(CheckStyle::AutoTwoState);
    items.Add("a");
    items.SetCheck(0, Indeterminate);
    EXPECT_EQ(items.GetCheck(0), Indeterminate);
}

TEST(CheckTreeItemsTest, IndentNeedsACheckedNeighbourAtTheSameLevelOrADeeperOne)
{
    // The neighbour is the item directly above. It allows an indent when it is checked at the same
    // level, or when it is deeper, checked or not. An outdent needs a level above 0 and no deeper
    // item directly below, which would otherwise lose its place.
    const struct {
        CheckTreeItems items;
        int index;
        bool canIndent, canOutdent;
    } cases[] = {
        {ListOf({{0, 0}, {0, 0}}), 0, false, false},         // the first item never moves
        {ListOf({{0, 0}, {0, 0}}), 1, false, false},         // neighbour unchecked
        {ListOf({{0, 1}, {0, 0}}), 1, true, false},          // neighbour checked
        {ListOf({{0, 0}, {2, 0}, {1, 0}}), 2, true, true},   // deeper neighbour; last item
        {ListOf({{0, 1}, {1, 0}, {2, 0}}), 1, false, false}, // followed by a deeper item
        {ListOf({{0, 1}, {1, 0}, {1, 0}}), 1, false, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].items.CanIndent(cases[i].index), cases[i].canIndent) << i;
        EXPECT_EQ(cases[i].items.CanOutdent(cases[i].index), cases[i].canOutdent) << i;
    }
}

TEST(CheckTreeItemsTest, IndentAdoptsTheNeighbourAboveButNeverTheFirstItem)
{
    CheckTreeItems first = ListOf({{0, 1}, {0, 0}});
    ASSERT_TRUE(first.Indent(1));
    EXPECT_EQ(first.GetLevel(1), 1);
    // Item 1 now sits one level below item 0, yet the first item is not locked as a parent.
    EXPECT_TRUE(first.HasNoChildren(0));

    CheckTreeItems items = ListOf({{0, 0}, {0, 1}, {0, 0}});
    ASSERT_TRUE(items.Indent(2));
    EXPECT_EQ(items.GetLevel(2), 1);
    EXPECT_EQ(items.GetCheck(1), Checked);
    EXPECT_FALSE(items.HasNoChildren(1)); // a parent's box is locked
    EXPECT_TRUE(items.HasNoChildren(2));

    // Item 2 was the only child of item 1, so moving it out unlocks item 1.
    ASSERT_TRUE(items.Outdent(2));
    EXPECT_EQ(items.GetLevel(2), 0);
    EXPECT_TRUE(items.HasNoChildren(1)); // released again
}

TEST(CheckTreeItemsTest, OutdentAdoptsTheNextItemAtTheOldLevel)
{
    // Items 2 and 3 start as siblings below item 1. Once item 2 is at level 0, item 3 follows it
    // one level deeper and becomes its child, so item 2 is checked and locked while item 1 has no
    // children left.
    CheckTreeItems items = ListOf({{0, 0}, {0, 1}, {1, 0}, {1, 0}});
    ASSERT_TRUE(items.Outdent(2));
    EXPECT_EQ(items.GetLevel(2), 0);
    EXPECT_EQ(items.GetCheck(2), Checked);
    EXPECT_FALSE(items.HasNoChildren(2));
    EXPECT_TRUE(items.HasNoChildren(1));
}

TEST(CheckTreeItemsTest, HitTestFindsTheRowAndItsCheckBoxZone)
{
    CheckTreeItems items = ListOf({{0, 0}, {1, 0}, {0, 0}});
    constexpr int RowHeight = 18, BoxWidth = 13;
    // The row is top plus y / 18, so y 18 is row 1 and y 54 is row 3, past the end. At level 0 the
    // box zone covers x 1 to 15; at level 1 it starts at 21. A y of -1 needs its own check, as
    // integer division would make it row 0.
    const struct {
        int x, y, top;
        CheckTreeHit hit;
    } cases[] = {
        {0, 5, 0, {0, false}},        {1, 5, 0, {0, true}},       {15, 17, 0, {0, true}},
        {16, 17, 0, {0, false}},      {21, 18, 0, {1, true}},     {20, 20, 0, {1, false}},
        {35, 20, 0, {1, true}},       {5, 5, 2, {2, true}},       {5, 54, 0, {-1, false}},
        {5, -1, 0, {-1, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(items.HitTest(c.x, c.y, c.top, RowHeight, BoxWidth), c.hit) << c.x << "," << c.y;
}
