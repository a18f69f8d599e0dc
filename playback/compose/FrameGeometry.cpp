/*
 * Computes where rectangles land inside frames, with no state kept between calls. Refit and
 * FitInto settle the size first and the position second, so a rectangle that is already small
 * enough is only moved. Zero sizes are answered early, since the scales divide by them.
 * RescalePlacement uses MakeTransform on the free space around a picture, not on the picture
 * itself.
 */
#include "playback/compose/FrameGeometry.h"

#include <algorithm>
#include <cstdint>

#include "platform/media/render/StretchPlacement.h"

namespace FrameGeometry {

EdgeRect PictureArea(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight)
{
    if (sourceWidth <= 0 || sourceHeight <= 0)
        return EdgeRect::OfSize(frameWidth, frameHeight);
    const Placement placement = PlacePicture(StretchMode::Letterbox, sourceWidth, sourceHeight, frameWidth, frameHeight);
    if (placement.Empty())
        return EdgeRect::OfSize(frameWidth, frameHeight);
    return EdgeRect::From(placement.target);
}

namespace {

// One axis: shrink to the bounds' extent, then move inside.
void FitAxis(int& low, int& high, int boundLow, int boundHigh)
{
    // The extent never exceeds that of the bounds, so the upper limit of the clamp below cannot
    // fall under boundLow, which std::clamp requires.
    const int extent = std::min(high - low, boundHigh - boundLow);
    low = std::clamp(low, boundLow, boundHigh - extent);
    high = low + extent;
}

} // namespace

EdgeRect Refit(const EdgeRect& rect, const EdgeRect& bounds, double aspect)
{
    EdgeRect result = rect;
    if (bounds.Width() <= 0 || bounds.Height() <= 0)
        return result;
    if (aspect > 0.0) {
        // Shrink both sides together so the ratio stays.
        if (result.Width() > bounds.Width()) {
            result.right = result.left + bounds.Width();
            // An 800 × 600 rectangle at 4:3 in bounds of 640 × 360 becomes 640 × 480 here, then
            // 480 × 360 in the next step, which tests the height just computed.
            result.bottom = result.top + RoundDown(bounds.Width() / aspect + 0.5);
        }
        if (result.Height() > bounds.Height()) {
            result.bottom = result.top + bounds.Height();
            result.right = result.left + RoundDown(bounds.Height() * aspect + 0.5);
        }
    }
    FitAxis(result.left, result.right, bounds.left, bounds.right);
    FitAxis(result.top, result.bottom, bounds.top, bounds.bottom);
    return result;
}

RectF FitInto(const RectF& rect, float width, float height)
{
    RectF result = rect;
    result.width = std::min(result.width, width);
    result.height = std::min(result.height, height);
    result.x = std::clamp(result.x, 0.0f, std::max(0.0f, width - result.width));
    result.y = std::clamp(result.y, 0.0f, std::max(0.0f, height - result.height));
    return result;
}

int WidthForAspect(int height, int frameWidth, int frameHeight)
{
    if (frameHeight == 0)
        return 0;
    // Adding half the divisor rounds to nearest: height 100 in a 1280 × 720 frame gives 128360 /
    // 720 = 178, where plain division would cut 177.8 to 177. The 64-bit product cannot overflow.
    return static_cast<int>((static_cast<int64_t>(height) * frameWidth + frameHeight / 2) / frameHeight);
}

EdgeRect RescalePlacement(const EdgeRect& placement, int oldWidth, int oldHeight, int newWidth, int newHeight)
{
    if (oldHeight == 0 || newHeight == 0)
        return placement; // a frame without size gives no scale
    const int64_t width0 = placement.Width(), height0 = placement.Height();
    int64_t height = height0 * newHeight / oldHeight;
    int64_t width = height0 == 0 ? 0 : width0 * height / height0;
    if (newWidth < width) {
        width = newWidth;
        height = height0 * newWidth / width0; // width0 > 0 here, since width was above 0
    }
    // The position scales with the room left around the picture. A 180 × 144 picture at (540, 0),
    // taken from 720 × 576 to 1280 × 720, grows to 225 × 180; the free width goes from 540 to
    // 1055, so left becomes 1055 and the right edge still meets the frame's at 1280.
    const EdgeRect freeBefore = EdgeRect::OfSize(oldWidth - placement.Width(), oldHeight - placement.Height());
    const EdgeRect freeAfter =
        EdgeRect::OfSize(newWidth - static_cast<int>(width), newHeight - static_cast<int>(height));
    const FrameTransform transform = MakeTransform(freeBefore, freeAfter);
    const int left = RoundDown(placement.left * transform.xScale + transform.xOffset);
    const int top = RoundDown(placement.top * transform.yScale + transform.yOffset);
    return {left, top, left + static_cast<int>(width), top + static_cast<int>(height)};
}

} // namespace FrameGeometry
