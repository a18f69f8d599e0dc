/*
 * Checks the pure rectangle arithmetic behind a resizing frame, scrolling, dialog placement,
 * picture fitting and an in-place item editor. Each test hands plain numbers to a free function
 * and compares the result with a worked one, so no window is involved. One test instead copies a
 * record of layout values between two objects.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/PictureFit.h"
#include "ui/toolkit/core/TrackerGeometry.h"

using namespace TrackerGeometry;

TEST(TrackerGeometryTest, PointsHitTheHandlesOutsideTheRectangleAndItsInside)
{
    // The rectangle ends before x 150 and y 140, so the handles reach from 95 to 99 on the near
    // sides, and from 150 and 140 onwards on the far ones.
    const PixelRect rect{100, 100, 50, 40}; // handles 5 px outside each edge
    const struct {
        int x, y, hit;
    } cases[] = {
        {95, 95, TopLeft},     {99, 99, TopLeft},     {150, 95, TopRight}, {152, 142, BottomRight},
        {97, 141, BottomLeft}, {124, 97, Top},        {151, 120, Right},   {124, 143, Bottom},
        {96, 120, Left},       {120, 120, HitInside}, {94, 94, HitNothing}, {200, 120, HitNothing},
        {110, 97, HitNothing}, // beside the top handle
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitTest(rect, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(TrackerGeometryTest, OppositeHandlesShareACursor)
{
    EXPECT_EQ(CursorOfHandle(TopLeft), CursorOfHandle(BottomRight));
    EXPECT_EQ(CursorOfHandle(TopRight), CursorOfHandle(BottomLeft));
    EXPECT_EQ(CursorOfHandle(Top), CursorOfHandle(Bottom));
    EXPECT_EQ(CursorOfHandle(Left), CursorOfHandle(Right));
    EXPECT_NE(CursorOfHandle(TopLeft), CursorOfHandle(TopRight));
    EXPECT_NE(CursorOfHandle(Top), CursorOfHandle(Left));
    EXPECT_EQ(CursorOfHandle(HitInside), -1);
}

TEST(TrackerGeometryTest, ScrollStepsStayInsideTheScrollableRange)
{
    // page 200, maximum 1000: the position runs 0 .. 800.
    const struct {
        ScrollCode code;
        int position, result;
    } cases[] = {
        {ScrollCode::LineDown, 400, 410}, {ScrollCode::LineDown, 795, 800}, {ScrollCode::LineUp, 400, 390},
        {ScrollCode::LineUp, 0, -10}, // the scroll bar clamps it
        {ScrollCode::PageUp, 150, 0},     {ScrollCode::PageDown, 700, 800}, {ScrollCode::ThumbTrack, 10, 333},
        {ScrollCode::Top, 500, 0},        {ScrollCode::Bottom, 5, 800},     {ScrollCode::Other, 42, 42},
    };
    // The arguments after the code are the page, the position, the maximum and the thumb's tracked
    // position, which only ThumbTrack returns here. From 795 a line down of 10 would give 805 and
    // is held at 1000 - 200 = 800.
    for (const auto& c : cases)
        EXPECT_EQ(ScrollStep(c.code, 200, c.position, 1000, 333), c.result) << static_cast<int>(c.code);
}

TEST(TrackerGeometryTest, DialogsFitIntoTheWorkAreaAndAreCentred)
{
    const PixelRect work{0, 0, 1000, 800};
    const PixelRect window{10, 10, 300, 250}; // 20 x 50 of frame around a 280 x 200 client
    const struct {
        int width, height;
        PixelRect result;
    } cases[] = {
        {2000, 2000, {0, 0, 1000, 800}},   // too large: the whole work area
        {100, 100, {350, 275, 300, 250}},  // too small: the size stays, centred
        {400, 300, {270, 205, 460, 390}},  // content + frame + 40
    };
    // For 400 x 300 the width is 400 + 20 + 40 = 460 and the height 300 + 50 + 40 = 390, centred
    // at (1000 - 460) / 2 = 270 and (800 - 390) / 2 = 205. For 100 x 100 the sum of 160 x 190 is
    // below the present 300 x 250, which therefore stays.
    for (const auto& c : cases)
        EXPECT_EQ(FitToWorkArea(work, window, 280, 200, c.width, c.height), c.result) << c.width;
    // An empty work area gives nothing to fit into, so the window keeps its place and size.
    EXPECT_EQ(FitToWorkArea({}, window, 280, 200, 400, 300), window);
}

TEST(TrackerGeometryTest, LayoutRecordsCopyTheirValues)
{
    struct Layout : LayoutCalculatorBase {
        int& At(int i) { return m_values[static_cast<size_t>(i)]; }
    } a, b;
    a.At(10) = 7;
    b.CopyFrom(&a);
    EXPECT_EQ(b.At(10), 7);
    // Copying from null must leave the earlier values alone.
    b.CopyFrom(nullptr);
    EXPECT_EQ(b.At(10), 7);
}

TEST(PictureFitTest, PicturesAreScaledDownOnlyAndCentred)
{
    const PixelRect client{0, 0, 400, 300};
    const struct {
        int width, height;
        PixelRect result;
    } cases[] = {
        {100, 50, {150, 125, 100, 50}},  // smaller: own size
        {800, 300, {0, 75, 400, 150}},   // wider: fits the width
        {200, 600, {150, 0, 100, 300}},  // taller: fits the height
        {0, 0, {0, 0, 1, 1}},            // no picture
    };
    // 800 x 300 is halved by the width to 400 x 150, leaving (300 - 150) / 2 = 75 above it. An
    // empty picture still gives a 1 x 1 rectangle, not one without area.
    for (const auto& c : cases)
        EXPECT_EQ(FitPicture(client, c.width, c.height), c.result) << c.width << "x" << c.height;
}

TEST(PictureFitTest, TheItemEditorCoversTheItemRightOfItsIndent)
{
    EXPECT_EQ(ItemEditorRect({0, 20, 100, 18}, 0), (PixelRect{-1, 19, 101, 20}));
    // The left edge is 0 + 36 - 1 = 35 and the width 100 - 36 + 1 = 65, so the right edge stays at
    // 100 for either indent.
    EXPECT_EQ(ItemEditorRect({0, 20, 100, 18}, 36), (PixelRect{35, 19, 65, 20}));
}
