// The object properties pane's numbers: each field held to its range with the hint of
// the broken limit, the minima with zero source and frame sizes, the position kept
// inside the frame after a size change, the opacity scale, and the insets an apply to
// the time selection reaches.
#include <gtest/gtest.h>

#include "ui/panes/core/items/InsetPlacement.h"

using namespace insetplacement;

namespace {

const Frame kFrame{.width = 640, .height = 360, .sourceWidth = 320, .sourceHeight = 180};
const PixelRect kRegion{100, 50, 160, 90};

struct FieldCase {
    const char* name;
    Field field;
    long typed;
    Frame frame;
    PixelRect region;
    Checked expected;
};

class CheckFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CheckFieldTest, HoldsTheValueToItsRange)
{
    const FieldCase& c = GetParam();
    EXPECT_EQ(CheckField(c.field, c.typed, c.frame, c.region), c.expected);
}

Frame NoSource()
{
    Frame frame = kFrame;
    frame.sourceWidth = 0;
    frame.sourceHeight = 0;
    return frame;
}

Frame EmptyFrame()
{
    return Frame{};
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CheckFieldTest,
    ::testing::Values(
        FieldCase{"widthInRange", Field::Width, 200, kFrame, kRegion, {200, 0}},
        FieldCase{"widthAtFrame", Field::Width, 640, kFrame, kRegion, {640, 0}},
        FieldCase{"widthPastFrame", Field::Width, 900, kFrame, kRegion, {640, kWidthTooLarge}},
        FieldCase{"negativeWidthTakesMaximum", Field::Width, -5, kFrame, kRegion, {640, kWidthTooLarge}},
        FieldCase{"widthBelowMinimum", Field::Width, 3, kFrame, kRegion, {kMinimumSide, kWidthTooSmall}},
        FieldCase{"heightPastFrame", Field::Height, 400, kFrame, kRegion, {360, kHeightTooLarge}},
        FieldCase{"heightBelowMinimum", Field::Height, 2, kFrame, kRegion, {kMinimumSide, kHeightTooSmall}},
        FieldCase{"leftKeepsWidthInside", Field::Left, 500, kFrame, kRegion, {480, kLeftTooLarge}},
        FieldCase{"negativeLeftTakesMaximum", Field::Left, -1, kFrame, kRegion, {480, kLeftTooLarge}},
        FieldCase{"leftZero", Field::Left, 0, kFrame, kRegion, {0, 0}},
        FieldCase{"topKeepsHeightInside", Field::Top, 300, kFrame, kRegion, {270, kTopTooLarge}},
        FieldCase{"topInRange", Field::Top, 270, kFrame, kRegion, {270, 0}},
        // A zero source size leaves the aspect out of the minimum instead of dividing.
        FieldCase{"noSourceWidthMinimum", Field::Width, 4, NoSource(), kRegion, {kMinimumSide, kWidthTooSmall}},
        FieldCase{"noSourceHeightMinimum", Field::Height, 4, NoSource(), kRegion, {kMinimumSide, kHeightTooSmall}},
        // Without a frame every field can only be 0.
        FieldCase{"emptyFrameWidth", Field::Width, 50, EmptyFrame(), kRegion, {0, kWidthTooLarge}},
        FieldCase{"emptyFrameTop", Field::Top, 50, EmptyFrame(), kRegion, {0, kTopTooLarge}},
        // A region wider than the frame leaves no room to the right: left is 0.
        FieldCase{"regionWiderThanFrame", Field::Left, 10, kFrame, PixelRect{0, 0, 700, 90}, {0, kLeftTooLarge}}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

TEST(InsetMinimumTest, FollowsTheSourceAspectBelowTheSmallestSide)
{
    // A tiny region keeps the source's aspect in its minimum.
    const Frame wide{.width = 640, .height = 360, .sourceWidth = 400, .sourceHeight = 100};
    EXPECT_EQ(MinimumHeight(wide, PixelRect{0, 0, 8, 2}), 2);
    EXPECT_EQ(MinimumWidth(wide, PixelRect{0, 0, 2, 8}), 8);
    EXPECT_EQ(MinimumWidth(wide, PixelRect{0, 0, 0, 0}), 0);
    // A frame smaller than the smallest side bounds the minimum.
    const Frame small{.width = 6, .height = 4, .sourceWidth = 0, .sourceHeight = 7};
    EXPECT_EQ(MinimumWidth(small, kRegion), 6);
    EXPECT_EQ(MinimumHeight(small, kRegion), 4);
}

TEST(InsetKeepInsideTest, PullsThePositionBackAfterASizeChange)
{
    EXPECT_EQ(KeepInside(kFrame, PixelRect{600, 300, 160, 90}), (PixelRect{480, 270, 160, 90}));
    EXPECT_EQ(KeepInside(kFrame, PixelRect{100, 50, 160, 90}), kRegion);
    EXPECT_EQ(KeepInside(kFrame, PixelRect{-20, -4, 160, 90}), (PixelRect{0, 0, 160, 90}));
    // Larger than the frame: it starts at the origin.
    EXPECT_EQ(KeepInside(kFrame, PixelRect{30, 30, 700, 400}), (PixelRect{0, 0, 700, 400}));
    EXPECT_EQ(KeepInside(Frame{}, PixelRect{30, 30, 10, 10}), (PixelRect{0, 0, 10, 10}));
}

TEST(InsetOpacityTest, SliderAndRecordRoundTrip)
{
    for (int position : {0, 1, 37, 50, 99, 100})
        EXPECT_EQ(SliderFromOpacity(OpacityFromSlider(position)), position);
    EXPECT_EQ(SliderFromOpacity(1.7f), kOpacitySteps);
    EXPECT_EQ(SliderFromOpacity(-0.2f), 0);
    EXPECT_FLOAT_EQ(OpacityFromSlider(250), 1.0f);
}

TEST(InsetSelectionTest, ReachesInsetsThatCoverTheSelectionOrStartOrEndInIt)
{
    struct Case {
        int64_t start, end;
        bool reached;
    };
    // The selection runs from 100 to 200.
    const Case cases[] = {
        {0, 300, true},    // covers it
        {100, 200, true},  // the same span
        {150, 300, true},  // starts inside
        {0, 150, true},    // ends inside
        {120, 180, true},  // within
        {0, 100, false},   // ends where it starts
        {200, 300, false}, // starts where it ends
        {0, 50, false},    // before
        {250, 300, false}, // after
        {150, 150, false}, // no length
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReachedBySelection(c.start, c.end, 100, 200), c.reached) << c.start << " to " << c.end;
    // An empty or reversed selection reaches nothing.
    EXPECT_FALSE(ReachedBySelection(0, 300, 150, 150));
    EXPECT_FALSE(ReachedBySelection(0, 300, 200, 100));
}

} // namespace
