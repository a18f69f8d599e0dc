#include "ui/timeline/core/editing/GapPlacement.h"

#include <gtest/gtest.h>

TEST(GapPlacement, SplitsOnlyMoreThanAFrameInsideAndSnapsToTheNearerEdge)
{
    constexpr int64_t frame = 400'000; // 25 frames a second
    constexpr int64_t start = 10 * frame, end = 20 * frame;
    struct Case {
        int64_t time;
        GapPlacement placement;
    };
    const Case cases[] = {
        {start, GapPlacement::AtPreviousItemEnd},
        {start + frame, GapPlacement::AtPreviousItemEnd}, // exactly one frame in: no split
        {start + frame + 1, GapPlacement::Split},
        {15 * frame, GapPlacement::Split},
        {end - frame - 1, GapPlacement::Split},
        {end - frame, GapPlacement::AtItemEnd}, // one frame before the end
        {end, GapPlacement::AtItemEnd},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceGap(c.time, start, end, frame), c.placement) << c.time;
    // An item of two frames or less is never split.
    EXPECT_EQ(PlaceGap(start + frame, start, start + 2 * frame, frame), GapPlacement::AtItemEnd);
}
