// A change of the project frame size: transition areas, overlay objects and the second
// video's placements follow the new frame.
#include <cmath>

#include "playback/compose/FrameGeometry.h"
#include "playback/renderer/TimelineRenderer.h"

namespace {

// Both sides must be above zero, so the empty size SourceSizeAt returns on failure does not count
// as an area.
bool HasArea(FrameSize size)
{
    return size.width > 0 && size.height > 0;
}

// Adds a half and drops the fraction: 119.5 gives 120, 119.4 gives 119. The cast cuts toward zero,
// so this rounds properly only for values that are not negative.
int RoundHalfUp(float value)
{
    return static_cast<int>(value + 0.5f);
}

} // namespace

void TimelineRenderer::SetFrameSize(FrameSize size, bool rescale)
{
    // The first size ever set has no predecessor to scale from, so it is only stored.
    if (rescale && frameSize.IsSet())
        RescaleForFrameSize(frameSize, size);
    frameSize = size;
}

FrameSize TimelineRenderer::SourceSizeAt(int64_t time)
{
    int width = 0, height = 0;
    if (Failed(GetVideoSizeAtTime(time, &width, &height)))
        return {};
    return {width, height};
}

void TimelineRenderer::RescaleForFrameSize(FrameSize old, FrameSize now)
{
    // A size with a zero side is no size: nothing can be scaled from or to it.
    if (now == old || !HasArea(old) || !HasArea(now))
        return;
    const double aspect = static_cast<double>(now.width) / now.height;
    for (TransitionArea& area : transitionAreas) {
        if (area.followsFrameAspect) {
            const int width = FrameGeometry::WidthForAspect(area.rect.Height(), now.width, now.height);
            // Narrows or widens the area about its centre. An area from 100 to 300 that becomes
            // 160 wide moves left to 120 and right to 280. The right edge is derived from the new
            // left, so this order matters.
            area.rect.left += (area.rect.Width() - width) / 2;
            area.rect.right = area.rect.left + width;
        }
        const FrameSize source = SourceSizeAt(area.start);
        area.rect = FrameGeometry::Refit(
            area.rect, FrameGeometry::PictureArea(source.width, source.height, now.width, now.height),
            area.followsFrameAspect ? aspect : 0.0);
    }
    for (const auto& object : overlayObjects) {
        if (!object || !object->placement.HasArea())
            continue;
        RectF& rect = object->placement;
        const FrameSize source = SourceSizeAt(object->GetStart());
        // Only the position is mapped to the new frame; the object keeps its size in pixels,
        // rounded to whole ones.
        const int width = RoundHalfUp(rect.width), height = RoundHalfUp(rect.height);
        const FrameTransform into = MakeTransform(
            EdgeRect::OfSize(old.width, old.height),
            FrameGeometry::PictureArea(source.width, source.height, old.width, old.height));
        const FrameTransform outOf = MakeTransform(
            FrameGeometry::PictureArea(source.width, source.height, now.width, now.height),
            EdgeRect::OfSize(now.width, now.height));
        // The point goes from the old frame into the old picture area, then from the new picture
        // area out to the new frame. If the picture takes columns 80 to 560 of a 640 wide old
        // frame and fills the new one, x = 100 becomes 100 * 0.75 + 80 = 155.
        const double x = (rect.x * into.xScale + into.xOffset) * outOf.xScale + outOf.xOffset;
        const double y = (rect.y * into.yScale + into.yOffset) * outOf.yScale + outOf.yOffset;
        rect = FrameGeometry::FitInto(RectF{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                            static_cast<float>(height)},
                                      static_cast<float>(now.width), static_cast<float>(now.height));
        // Overlay pictures are drawn per frame from the object, so a changed size needs
        // no cached picture redrawn here.
    }
    for (const auto& record : mediaRecords) {
        if (!record)
            continue;
        record->rect = FrameGeometry::RescalePlacement(EdgeRect::From(record->rect), old.width, old.height,
                                                       now.width, now.height)
                           .ToPixelRect();
    }
}

void TimelineRenderer::FitOverlaysToFrame()
{
    if (!HasArea(frameSize))
        return;
    const EdgeRect frame = EdgeRect::OfSize(frameSize.width, frameSize.height);
    for (TransitionArea& area : transitionAreas) {
        const FrameSize source = SourceSizeAt(area.start);
        const EdgeRect picture = FrameGeometry::PictureArea(source.width, source.height, frameSize.width, frameSize.height);
        // The rectangle is taken as the place of the picture, and the whole frame is carried along
        // with it. With the picture at columns 80 to 560 of 640 and the area at 0 to 480, the
        // frame lands at -80 to 560, which Refit then brings into line with the picture.
        area.rect = ApplyTransform(MakeTransform(picture, area.rect), frame);
        area.rect = FrameGeometry::Refit(area.rect, picture, 0.0);
    }
    for (const auto& object : overlayObjects) {
        if (!object || !object->placement.HasArea())
            continue;
        const FrameSize source = SourceSizeAt(object->GetStart());
        const EdgeRect picture = FrameGeometry::PictureArea(source.width, source.height, frameSize.width, frameSize.height);
        RectF& rect = object->placement;
        // Placements count from the picture's corner before this step and from the frame's corner
        // after it. The offset is added on every call, so a repeated call shifts the objects again
        // unless the picture starts at the frame's corner.
        rect.x += static_cast<float>(picture.left);
        rect.y += static_cast<float>(picture.top);
        rect = FrameGeometry::FitInto(rect, static_cast<float>(frameSize.width), static_cast<float>(frameSize.height));
    }
}
