/*
 * Checks how preset frame sizes are laid out as centred rectangles, and which preset a dragged
 * handle picks. LayOutSizePresets gives the presets after the first a snap zone halfway between
 * their own rectangle and the next outer one, and SnapSizePreset tests the dragged point against
 * those zones.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/SizePresetLayout.h"
#include "ui/toolkit/core/TrackerGeometry.h"

using namespace TrackerGeometry;

TEST(SizePresetLayoutTest, PresetsNestCentredWithSnapZonesHalfwayToTheOuterOne)
{
    const auto entries = LayOutSizePresets({{320, 240}, {160, 120}, {80, 60}}, 400, 300);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].displayRect, (PixelRect{40, 30, 320, 240}));
    EXPECT_TRUE(entries[0].snapRect.Empty());
    EXPECT_EQ(entries[1].displayRect, (PixelRect{120, 90, 160, 120}));
    // Mean of the two rectangles: x is (40 + 120) / 2 = 80, width (320 + 160) / 2 = 240.
    EXPECT_EQ(entries[1].snapRect, (PixelRect{80, 60, 240, 180}));
    EXPECT_EQ(entries[2].displayRect, (PixelRect{160, 120, 80, 60}));
    EXPECT_EQ(entries[2].snapRect, (PixelRect{140, 105, 120, 90}));
}

TEST(SizePresetLayoutTest, APresetLargerThanTheAreaHandsTheWholeAreaToTheNext)
{
    const auto entries = LayOutSizePresets({{640, 480}, {320, 240}}, 400, 300);
    EXPECT_EQ(entries[0].displayRect, (PixelRect{-120, -90, 640, 480}));
    // The outer rectangle is taken as 0, 0, 400, 300 here, so x is (0 + 40) / 2 = 20.
    EXPECT_EQ(entries[1].snapRect, (PixelRect{20, 15, 360, 270}));
}

TEST(SizePresetLayoutTest, ADraggedHandleSnapsToTheInnermostZoneHoldingItsPoint)
{
    const auto entries = LayOutSizePresets({{320, 240}, {160, 120}, {80, 60}}, 400, 300);
    struct Case {
        int current, handle, x, y, expected;
    } cases[] = {
        {2, BottomRight, 350, 260, 0}, // outside every zone: the first (largest) preset
        {0, BottomRight, 300, 220, 1},
        {0, BottomRight, 250, 190, 2},
        {0, TopLeft, 150, 110, 2},
        {2, TopLeft, 100, 70, 1},
        {0, Right, 250, 5, 2}, // a side counts along its own axis only
        {0, Top, 390, 70, 1},
        {1, HitInside, 250, 190, 1}, // the inside moves nothing
    };
    // Zone 1 spans x 80 to 320 and y 60 to 240, zone 2 x 140 to 260 and y 105 to 195. The point
    // 250, 190 lies in both and picks 2, while 300, 220 lies in zone 1 alone.
    for (const Case& c : cases)
        EXPECT_EQ(SnapSizePreset(entries, c.current, c.handle, c.x, c.y), c.expected)
            << "handle " << c.handle << " at " << c.x << "," << c.y;
    EXPECT_EQ(SnapSizePreset({}, -1, BottomRight, 10, 10), -1);
}

TEST(SizePresetLayoutTest, TheEntryOfARectangleIsFoundOnlyByAnExactMatch)
{
    const auto entries = LayOutSizePresets({{320, 240}, {160, 120}}, 400, 300);
    EXPECT_EQ(SizePresetAt(entries, {120, 90, 160, 120}), 1);
    EXPECT_EQ(SizePresetAt(entries, {120, 90, 161, 120}), -1);
}
