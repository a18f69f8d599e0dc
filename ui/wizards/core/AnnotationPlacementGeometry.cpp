/*
 * Pure integer geometry for placing a picture in a frame and showing that frame in a smaller
 * preview. A drag starts from the same origin that AnnotationOrigin gives for drawing, so a
 * centred picture does not jump when first moved.
 */
#include "ui/wizards/core/AnnotationPlacementGeometry.h"

#include <algorithm>
#include <cstdint>

PreviewFit FitFrameIntoPreview(FrameSize image, FrameSize preview)
{
    if (image.width <= 0 || image.height <= 0 || preview.width <= 0 || preview.height <= 0)
        return {};
    double scale = 1.0;
    // The tighter axis decides: 1280 by 720 in 320 by 240 gives 0.25, so 320 by 180 with left 0
    // and top 30.
    if (image.width > preview.width || image.height > preview.height)
        scale = std::min(static_cast<double>(preview.width) / image.width,
                         static_cast<double>(preview.height) / image.height);
    PreviewFit fit;
    fit.width = std::max(1, static_cast<int>(image.width * scale));
    fit.height = std::max(1, static_cast<int>(image.height * scale));
    fit.left = std::max(0, (preview.width - fit.width) / 2);
    fit.top = std::max(0, (preview.height - fit.height) / 2);
    return fit;
}

PlacementPoint AnnotationOrigin(int positionX, int positionY, FrameSize frame, FrameSize picture)
{
    // One negative coordinate centres both axes; the other value is ignored.
    if (positionX < 0 || positionY < 0)
        return {(frame.width - picture.width) / 2, (frame.height - picture.height) / 2};
    return {positionX, positionY};
}

PlacementPoint DraggedAnnotationPosition(int positionX, int positionY, int dx, int dy, FrameSize frame,
                                         FrameSize picture, FrameSize shown)
{
    const PlacementPoint from = AnnotationOrigin(positionX, positionY, frame, picture);
    if (frame.width <= 0 || frame.height <= 0 || shown.width <= 0 || shown.height <= 0)
        return from;
    // 64-bit products: a frame and a drag can each be thousands of pixels.
    const auto moved = [](int start, int delta, int frameLength, int shownLength, int pictureLength) {
        // Scales the drag up to frame pixels: 10 pixels in a 320 wide view of a 1280 wide frame
        // are 40.
        const int64_t step = int64_t{delta} * frameLength / shownLength;
        // A picture larger than the frame leaves only position 0.
        const int64_t last = std::max(0, frameLength - pictureLength);
        return static_cast<int>(std::clamp<int64_t>(start + step, 0, last));
    };
    return {moved(from.x, dx, frame.width, shown.width, picture.width),
            moved(from.y, dy, frame.height, shown.height, picture.height)};
}

int AnnotationAlpha(int opacity)
{
    // Adding 50 rounds to the nearest: opacity 50 gives 12800 / 100 = 128.
    return (std::clamp(opacity, 0, 100) * 255 + 50) / 100;
}
