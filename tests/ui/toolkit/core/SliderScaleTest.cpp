/*
 * Checks the arithmetic between slider values and thumb pixels, and a list of owned pointers that
 * shifts with its items. The slider tests build a scale as a plain value and compare single calls
 * with worked numbers, so they need no window. The last test takes one slot list through removals,
 * inserts and a growing set, each step resting on the slots the one before left.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/ItemSlots.h"
#include "ui/toolkit/core/SliderScale.h"

TEST(SliderScaleTest, ValuesMapToThumbPositionsAndBack)
{
    // A 210-pixel client with a 10-pixel thumb: the thumb's left edge runs 0 .. 200.
    const struct {
        int minimum, maximum, position, thumbLeft;
    } cases[] = {
        {0, 1000, 500, 100},  {100, 1100, 600, 100}, {0, 1000, 0, 0},   {0, 1000, 1000, 200},
        {-50, 50, -50, 0},    {-50, 50, 50, 200},    {7, 7, 7, 0},      {9, 3, 5, 0},
    };
    for (const auto& c : cases) {
        const SliderScale scale{0, 210, 10, c.minimum, c.maximum};
        EXPECT_EQ(scale.ThumbLeft(c.position), c.thumbLeft) << c.minimum << ".." << c.maximum;
        // In an empty or reversed range the thumb sits at 0 whatever the value, so the way back is
        // checked only for real ranges.
        if (c.maximum > c.minimum) {
            EXPECT_EQ(scale.ValueAt(c.thumbLeft), c.position);
        }
    }
}

TEST(SliderScaleTest, AnEmptyRangeOrAThumbAsWideAsTheClientReportsTheMinimum)
{
    EXPECT_EQ((SliderScale{0, 210, 10, 7, 7}).ValueAt(150), 7);
    EXPECT_EQ((SliderScale{0, 10, 10, 0, 100}).ValueAt(0), 0);
    EXPECT_EQ((SliderScale{0, 5, 10, 0, 100}).ClampThumb(3), 0);
}

TEST(SliderScaleTest, DragsArePinnedAtBothEnds)
{
    const SliderScale scale{0, 210, 10, 0, 1000};
    EXPECT_EQ(scale.ClampThumb(-30), 0);
    EXPECT_EQ(scale.ClampThumb(120), 120);
    EXPECT_EQ(scale.ClampThumb(500), 200);
}

TEST(SliderScaleTest, ClicksHitTheThumbOrTheTrackBesideIt)
{
    using Hit = SliderScale::Hit;
    // HitTest gets the thumb's left edge in pixels as its last argument, so the thumb covers 100
    // to 109, and 110, 210 and y 20 lie just past an end.
    const SliderScale scale{0, 210, 10, 0, 1000};
    const struct {
        int x, y;
        Hit hit;
    } cases[] = {{99, 5, Hit::LeftOfThumb}, {100, 5, Hit::Thumb}, {109, 5, Hit::Thumb}, {110, 5, Hit::RightOfThumb},
                 {-1, 5, Hit::Outside},     {210, 5, Hit::Outside}, {50, 20, Hit::Outside}};
    for (const auto& c : cases)
        EXPECT_EQ(scale.HitTest(c.x, 20, c.y, 100), c.hit) << c.x;
}

TEST(ItemSlotsTest, SlotsMoveWithTheirItems)
{
    ItemSlots<int> slots;
    for (int i = 0; i < 3; ++i) {
        slots.Insert(i);
        slots.Set(i, std::make_unique<int>(i * 10));
    }
    // The slots 0, 10, 20 become 0, 20, and the insert at the front then makes them null, 0, 20.
    slots.Remove(1);
    ASSERT_EQ(slots.Count(), 2);
    EXPECT_EQ(*slots.Get(1), 20);
    slots.Insert(0);
    EXPECT_EQ(slots.Get(0), nullptr);
    EXPECT_EQ(*slots.Get(1), 0);
    slots.Set(5, std::make_unique<int>(50)); // grows
    EXPECT_EQ(slots.Count(), 6);
    slots.Remove(9);
    EXPECT_EQ(slots.Count(), 6);
    EXPECT_EQ(slots.Get(-1), nullptr);
}
