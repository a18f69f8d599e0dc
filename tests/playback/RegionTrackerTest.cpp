/*
 * Checks how a tracker converts a region between the pixels of a video frame and those of the
 * picture shown in a window, and how arrow keys and drags change it. A tracker gets its bounds,
 * frame size and region first; input then arrives in view pixels, and the tests read the result
 * back in frame pixels. Since the two scales differ, expected values carry both the scale and the
 * picture's offset. A drag runs as BeginDrag, DragTo and EndDrag.
 */
#include <gtest/gtest.h>

#include "playback/preview/RegionTracker.h"

namespace {

// Gives a form such as "100,50 200x100", so that a failed comparison prints a readable region.
std::string Text(const FrameRegion& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// A 1280 × 720 frame shown at half size, 10 pixels in and 20 down.
RegionTracker HalfSizeTracker(const FrameRegion& region)
{
    RegionTracker tracker;
    // The bounds are edges, not sizes: 640 × 360 view pixels, the frame's own shape, so the
    // picture fills them without margins.
    tracker.SetBounds({10, 20, 650, 380});
    tracker.SetAspectRatio(1280, 720);
    tracker.SetFrameRect(region);
    return tracker;
}

TEST(RegionTracker, MapsFramePixelsToThePictureAndBack)
{
    RegionTracker tracker = HalfSizeTracker({100, 50, 200, 100});
    const VideoRect& view = tracker.ViewRect();
    // Half the frame position plus the offset: 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45; the size
    // halves to 100 × 50.
    EXPECT_EQ(view.left, 60);
    EXPECT_EQ(view.top, 45);
    EXPECT_EQ(view.right, 160);
    EXPECT_EQ(view.bottom, 95);
    EXPECT_EQ(tracker.GetFrameRect(), (FrameRegion{100, 50, 200, 100}));

    // The region follows the picture when the window changes size.
    tracker.SetBounds({0, 0, 1280, 720});
    EXPECT_EQ(tracker.ViewRect().left, 100);
    EXPECT_EQ(tracker.ViewRect().right, 300);

    // No frame size yet, or no picture: nothing divides by zero.
    RegionTracker unsized;
    unsized.SetFrameRect({5, 5, 20, 20});
    EXPECT_EQ(unsized.GetFrameRect(), (FrameRegion{0, 0, 0, 0}));
    // The region set before there were bounds is kept and comes back once they arrive.
    unsized.SetBounds({0, 0, 100, 100});
    EXPECT_EQ(unsized.GetFrameRect(), (FrameRegion{5, 5, 20, 20}));
}

TEST(RegionTracker, ArrowKeysMoveByAWholeFramePixelAndStopAtTheEdges)
{
    RegionTracker tracker = HalfSizeTracker({100, 50, 200, 100});
    // The presses share one tracker, so each expected region starts from the one before and the
    // four end where they began.
    const struct {
        RegionTracker::Arrow arrow;
        bool moved;
        FrameRegion after;
    } presses[] = {
        {RegionTracker::Arrow::Right, true, {102, 50, 200, 100}}, // one view pixel is two frame pixels
        {RegionTracker::Arrow::Down, true, {102, 52, 200, 100}},
        {RegionTracker::Arrow::Left, true, {100, 52, 200, 100}},
        {RegionTracker::Arrow::Up, true, {100, 50, 200, 100}},
    };
    for (const auto& press : presses) {
        EXPECT_EQ(tracker.HandleArrow(press.arrow), press.moved);
        EXPECT_EQ(Text(tracker.GetFrameRect()), Text(press.after));
    }
    // The region's bottom is at 620 + 100 = 720, the frame's last row, and its left at 0.
    RegionTracker atEdge = HalfSizeTracker({0, 620, 200, 100});
    EXPECT_FALSE(atEdge.HandleArrow(RegionTracker::Arrow::Left));
    EXPECT_FALSE(atEdge.HandleArrow(RegionTracker::Arrow::Down));
    EXPECT_EQ(Text(atEdge.GetFrameRect()), Text({0, 620, 200, 100}));

    // A frame shown larger than itself still moves one frame pixel a press.
    RegionTracker enlarged;
    // Each frame pixel covers four view pixels here, so a step of one view pixel would be lost
    // when converted back.
    enlarged.SetBounds({0, 0, 400, 400});
    enlarged.SetAspectRatio(100, 100);
    enlarged.SetFrameRect({10, 10, 20, 20});
    EXPECT_TRUE(enlarged.HandleArrow(RegionTracker::Arrow::Right));
    EXPECT_EQ(Text(enlarged.GetFrameRect()), Text({11, 10, 20, 20}));
}

TEST(RegionTracker, DragsStayInsideThePictureAndAboveTheMinimumSize)
{
    // The frame shown at its own size; the region at 100,100 200 × 100.
    struct Case {
        const char* what;
        int fromX, fromY, dx, dy;
        FrameRegion after;
    } const cases[] = {
        {"moved", 150, 150, 50, 20, {150, 120, 200, 100}},
        {"moved past the left edge keeps its size", 150, 150, -500, 0, {0, 100, 200, 100}},
        {"moved past the bottom right", 150, 150, 900, 900, {440, 260, 200, 100}},
        {"bottom-right handle past the bounds", 299, 199, 1000, 1000, {100, 100, 540, 260}},
        {"top-left handle", 100, 100, -30, -40, {70, 60, 230, 140}},
        {"left handle past the right edge", 101, 150, 300, 0, {290, 100, 10, 100}},
        {"top handle past the bottom", 200, 101, 0, 300, {100, 190, 200, 10}},
    };
    for (const Case& c : cases) {
        RegionTracker tracker;
        // With the aspect ratio kept, a handle could not change width and height independently, as
        // the corner cases expect.
        tracker.keepAspect = false;
        tracker.SetBounds({0, 0, 640, 360});
        tracker.SetAspectRatio(640, 360);
        tracker.SetFrameRect({100, 100, 200, 100});
        ASSERT_TRUE(tracker.BeginDrag(c.fromX, c.fromY)) << c.what;
        tracker.DragTo(c.fromX + c.dx / 2, c.fromY + c.dy / 2);
        // The pointer position is absolute: after the halfway step the region must end as if
        // dragged once by dx, dy, not by one and a half times that.
        tracker.DragTo(c.fromX + c.dx, c.fromY + c.dy);
        EXPECT_TRUE(tracker.EndDrag()) << c.what;
        EXPECT_EQ(Text(tracker.GetFrameRect()), Text(c.after)) << c.what;
    }
}

TEST(RegionTracker, SizingKeepsTheAspectRatioWithinTheBounds)
{
    struct Case {
        int hit, dx, dy;
        bool keepsLeft, keepsTop;
    } const cases[] = {
        {RegionTracker::kBottomRight, 20, 45, true, true},
        {RegionTracker::kBottomRight, 1000, 1000, true, true},
        {RegionTracker::kBottomRight, 1000, 10, true, true},
        {RegionTracker::kBottomRight, -300, -300, true, true},
        {RegionTracker::kTopLeft, -1000, -1000, false, false},
        {RegionTracker::kRight, 60, 0, true, false}, // grows about its middle vertically
        {RegionTracker::kBottom, 0, 1000, false, true},
    };
    for (const Case& c : cases) {
        // In view pixels the region is 160 × 90 at (170, 110). keepAspect stays at its default,
        // which these cases rely on.
        RegionTracker tracker = HalfSizeTracker({320, 180, 320, 180}); // 16:9
        const VideoRect box = tracker.HandleBox(c.hit);
        ASSERT_TRUE(tracker.BeginDrag(box.left + 2, box.top + 2));
        tracker.DragTo(box.left + 2 + c.dx, box.top + 2 + c.dy);
        EXPECT_TRUE(tracker.EndDrag());
        const FrameRegion region = tracker.GetFrameRect();
        SCOPED_TRACE(std::to_string(c.hit) + ": " + Text(region));
        // Comparing the two truths also makes a false flag demand that the edge really moved.
        EXPECT_EQ(region.left == 320, c.keepsLeft);
        EXPECT_EQ(region.top == 180, c.keepsTop);
        // Rounding to a whole view pixel is worth two frame pixels at half size, hence the
        // tolerance.
        EXPECT_NEAR(region.width * 9.0 / 16.0, region.height, 2.0);
        EXPECT_GE(region.left, 0);
        EXPECT_GE(region.top, 0);
        EXPECT_LE(region.left + region.width, 1280);
        EXPECT_LE(region.top + region.height, 720);
        // The minimum size counts view pixels, each two frame pixels wide here.
        EXPECT_GE(region.width, 2 * tracker.minimumSize);
    }
}

TEST(RegionTracker, LockedRefusesEveryDragAndMoveOnlyAllowsOnlyTheInside)
{
    RegionTracker tracker = HalfSizeTracker({100, 50, 200, 100});
    const VideoRect r = tracker.ViewRect();
    const int inside = tracker.HitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    const int corner = tracker.HitTest(r.left, r.top);
    EXPECT_EQ(inside, RegionTracker::kInside);
    EXPECT_EQ(corner, RegionTracker::kTopLeft);
    EXPECT_EQ(tracker.HitTest(r.right + 5, r.top), RegionTracker::kNothing);
    tracker.moveOnly = true;
    EXPECT_TRUE(tracker.AllowsHit(inside));
    EXPECT_FALSE(tracker.AllowsHit(corner));
    EXPECT_FALSE(tracker.BeginDrag(r.left, r.top));
    // moveOnly is still set, so this shows that locked also refuses the inside, which moveOnly
    // alone allows.
    tracker.locked = true;
    EXPECT_FALSE(tracker.AllowsHit(inside));
    EXPECT_FALSE(tracker.BeginDrag((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    EXPECT_FALSE(tracker.HandleArrow(RegionTracker::Arrow::Right));
    EXPECT_EQ(Text(tracker.GetFrameRect()), Text({100, 50, 200, 100}));
}

} // namespace
