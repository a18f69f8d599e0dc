/*
 * Checks the conversion between 64-bit times and pixel columns, and the zoom and scroll that
 * govern it. The mapping tests build their scale through ScaleAt, with a fixed zoom and scroll,
 * and cover rounding, the way back from pixel to time, and times too large for a pixel position.
 * The last test starts from a default scale and walks the zoom to both of its limits.
 */
#include "ui/timeline/core/layout/TimeScale.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The zoom is set indirectly: a span of unitsPerPixel * 1000 over 1000 pixels gives exactly
// unitsPerPixel, so the width and the factor must change together.
TimeScale ScaleAt(int64_t unitsPerPixel, int scroll = 0)
{
    TimeScale scale;
    scale.SetWidth(1000);
    scale.SetVisibleSpan(unitsPerPixel * 1000);
    scale.SetScroll(scroll);
    return scale;
}

TEST(TimeScaleTest, MapsTimesToPixelsAtEveryZoom)
{
    struct Case {
        int64_t unitsPerPixel;
        int scroll;
        int64_t time;
        int down;
        int nearest;
    };
    // Scroll is subtracted after scaling: 10'000'000 / 100'000 is pixel 100, and a scroll of 50
    // makes it 50. Nearest takes halves upwards below zero too, so -50'000 gives 0 and -50'001
    // gives -1.
    const Case cases[] = {
        {1'000, 0, 0, 0, 0},
        {1'000, 0, 1'499, 1, 1},
        {1'000, 0, 1'500, 1, 2},      // half a pixel rounds up
        {100'000, 0, 10'000'000, 100, 100},
        {100'000, 50, 10'000'000, 50, 50},
        {100'000, 0, -1, -1, 0},      // before the origin rounds down, not towards 0
        {100'000, 0, -50'000, -1, 0},
        {100'000, 0, -50'001, -1, -1},
        {600'000'000, 0, 599'999'999, 0, 1},
    };
    for (const Case& c : cases) {
        const TimeScale scale = ScaleAt(c.unitsPerPixel, c.scroll);
        EXPECT_EQ(scale.TimeToX(c.time, PixelRounding::Down), c.down) << c.unitsPerPixel << " " << c.time;
        EXPECT_EQ(scale.TimeToX(c.time, PixelRounding::Nearest), c.nearest) << c.unitsPerPixel << " " << c.time;
    }
}

TEST(TimeScaleTest, PixelToTimeAndBackIsTheSamePixel)
{
    for (const int64_t unitsPerPixel : {int64_t{1'000}, int64_t{33'333}, int64_t{100'000}, int64_t{600'000'000}}) {
        const TimeScale scale = ScaleAt(unitsPerPixel, 37);
        // With a scroll of 37, x = -5 is still absolute pixel 32; 1919 lies beyond the width of
        // 1000, so columns outside the view must convert as well.
        for (const int x : {-5, 0, 1, 499, 1919}) {
            EXPECT_EQ(scale.TimeToX(scale.XToTime(x, PixelRounding::Down)), x);
            EXPECT_EQ(scale.TimeToX(scale.XToTime(x, PixelRounding::Nearest)), x);
            EXPECT_LT(scale.XToTime(x, PixelRounding::Down), scale.XToTime(x, PixelRounding::Nearest));
        }
    }
}

TEST(TimeScaleTest, HugeTimesStayWithinThePixelRange)
{
    const TimeScale scale = ScaleAt(TimeScale::kMinUnitsPerPixel, 10);
    const int64_t extremes[] = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                                int64_t{1} << 47};
    for (const int64_t time : extremes) {
        const int x = scale.TimeToX(time, PixelRounding::Nearest);
        EXPECT_LE(x, TimeScale::kPixelLimit);
        EXPECT_GE(x, -TimeScale::kPixelLimit);
        // A position narrowed to int without a limit could wrap and change sign, which the two
        // range checks alone would not notice.
        EXPECT_EQ(x > 0, time > 0);
    }
    // The scrolled difference of two huge positions still fits an int.
    EXPECT_EQ(scale.TimeToAbsoluteX(std::numeric_limits<int64_t>::max()), TimeScale::kPixelLimit);
}

TEST(TimeScaleTest, ZoomStepsStopAtTheirLimitsAndScrollingMovesTheOriginByThePixels)
{
    TimeScale scale;
    scale.SetWidth(800);
    // Ends only because CanZoomIn turns false at the limit; a scale that kept answering true would
    // hang the test here.
    while (scale.CanZoomIn())
        scale.ZoomIn();
    EXPECT_EQ(scale.GetUnitsPerPixel(), TimeScale::kMinUnitsPerPixel);
    EXPECT_EQ(scale.QueryZoomState(), 1);
    scale.StepZoom();
    EXPECT_EQ(scale.QueryZoomState(), 0);
    while (scale.CanZoomOut())
        scale.ZoomOut();
    EXPECT_EQ(scale.GetUnitsPerPixel(), TimeScale::kMaxUnitsPerPixel);
    // 800'000'000 units over the 800 pixels set above give 1'000'000 units per pixel, whatever the
    // zoom was before.
    scale.ZoomToRange(int64_t{80} * 10'000'000, 0);
    EXPECT_EQ(scale.GetUnitsPerPixel(), 1'000'000);

    // The zoom calls may have left a scroll offset, so the shift is measured from the current one
    // instead of from zero.
    const int before = scale.TimeToX(0);
    scale.SetScroll(scale.GetScrollOffset() + 123);
    EXPECT_EQ(before - scale.TimeToX(0), 123);
    EXPECT_GE(scale.GetTickInterval(), 80 * scale.GetUnitsPerPixel());
}

} // namespace
