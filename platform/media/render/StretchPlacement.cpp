/*
 * Works out, in whole pixels, which part of a picture is shown and where it lands in the frame.
 * Crop keeps the picture's size and centres each axis on its own through Centre; the other modes
 * scale the whole picture or a centred part of it.
 */
#include "platform/media/render/StretchPlacement.h"

#include <algorithm>
#include <cmath>

namespace {
// A span of `size` centred in `room`, and the part of it that lies inside the room.
void Centre(int size, int room, int& offsetInRoom, int& offsetInSpan, int& visible)
{
    // A span of 1920 in a room of 1280 gives -320: it starts at 0 in the room, skips 320 of its
    // own pixels and shows 1280.
    const int offset = (room - size) / 2;
    offsetInRoom = std::max(offset, 0);
    offsetInSpan = std::max(-offset, 0);
    visible = std::min(size, room);
}
} // namespace

Placement PlacePicture(StretchMode mode, int sourceWidth, int sourceHeight, int frameWidth, int frameHeight)
{
    if (sourceWidth <= 0 || sourceHeight <= 0 || frameWidth <= 0 || frameHeight <= 0)
        return {};
    const PixelRect wholeSource{0, 0, sourceWidth, sourceHeight};
    const PixelRect wholeFrame{0, 0, frameWidth, frameHeight};
    const double scaleX = static_cast<double>(frameWidth) / sourceWidth;
    const double scaleY = static_cast<double>(frameHeight) / sourceHeight;
    switch (mode) {
    case StretchMode::Stretch:
        return {wholeSource, wholeFrame};
    case StretchMode::Crop: {
        Placement placement;
        Centre(sourceWidth, frameWidth, placement.target.x, placement.sourcePart.x, placement.target.width);
        Centre(sourceHeight, frameHeight, placement.target.y, placement.sourcePart.y, placement.target.height);
        placement.sourcePart.width = placement.target.width;
        placement.sourcePart.height = placement.target.height;
        return placement;
    }
    case StretchMode::Letterbox: {
        const double scale = std::min(scaleX, scaleY);
        // The smaller scale makes both sides fit: 1920x1080 in 1024x768 becomes 1024x576 at y 96.
        // The clamp keeps a very thin picture at least one pixel wide.
        const int width = std::clamp(static_cast<int>(std::lround(sourceWidth * scale)), 1, frameWidth);
        const int height = std::clamp(static_cast<int>(std::lround(sourceHeight * scale)), 1, frameHeight);
        return {wholeSource, {(frameWidth - width) / 2, (frameHeight - height) / 2, width, height}};
    }
    case StretchMode::KeepAspect: {
        const double scale = std::max(scaleX, scaleY);
        // The larger scale fills the frame, so the cut is made in source pixels: 1920x1080 for
        // 1024x768 shows 1440x1080 from x 240.
        const int width = std::clamp(static_cast<int>(std::lround(frameWidth / scale)), 1, sourceWidth);
        const int height = std::clamp(static_cast<int>(std::lround(frameHeight / scale)), 1, sourceHeight);
        return {{(sourceWidth - width) / 2, (sourceHeight - height) / 2, width, height}, wholeFrame};
    }
    }
    return {};
}
