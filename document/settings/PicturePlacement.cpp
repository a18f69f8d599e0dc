/*
 * Turns stored integers into a picture placement and back, and uses the placement to find the
 * picture's rectangle in a frame and the colours to leave out. The fields are public, so PlaceIn
 * limits the scale again although FromValues has done so. The scaled size is settled first,
 * because Along needs it to find the room left.
 */
#include "document/settings/PicturePlacement.h"

#include <algorithm>
#include <cstdlib>

PicturePlacement PicturePlacement::FromValues(const Values& values)
{
    PicturePlacement placement;
    // Keeps the anchor within 0 to 8, so PlaceIn gets a column and row of 0 to 2 from it.
    placement.anchor = std::clamp(values[AnchorValue], static_cast<int>(TopLeft), static_cast<int>(BottomRight));
    placement.marginX = std::clamp(values[MarginX], 0, kMaxMargin);
    placement.marginY = std::clamp(values[MarginY], 0, kMaxMargin);
    placement.scalePercent = std::clamp(values[ScalePercent], kMinScale, kMaxScale);
    placement.opacityPercent = std::clamp(values[OpacityPercent], 0, 100);
    placement.keyOn = values[KeyOn] != 0;
    placement.keyColour = static_cast<uint32_t>(values[KeyColour]) & 0xFFFFFFu;
    placement.keyTolerance = std::clamp(values[KeyTolerance], 0, kMaxTolerance);
    return placement;
}

PicturePlacement::Values PicturePlacement::ToValues() const
{
    // Zeroing gives the reserved entries 8 to 12 a defined value.
    Values values{};
    values[AnchorValue] = anchor;
    values[MarginX] = marginX;
    values[MarginY] = marginY;
    values[ScalePercent] = scalePercent;
    values[OpacityPercent] = opacityPercent;
    values[KeyOn] = keyOn ? 1 : 0;
    values[KeyColour] = static_cast<int>(keyColour & 0xFFFFFFu);
    values[KeyTolerance] = keyTolerance;
    return values;
}

namespace {

// Where a length starts along one side of the frame: 0 at the near edge, 1 in the
// middle, 2 at the far edge; a margin that would push it out of a frame it fits in is
// shortened.
int Along(int column, int length, int frameLength, int margin)
{
    const int room = std::max(0, frameLength - length);
    switch (column) {
    case 0: return std::min(margin, room);
    case 1: return room / 2;
    // Frame 640, length 100, margin 10: room is 540 and the start is 530.
    default: return room - std::min(margin, room);
    }
}

} // namespace

PixelRect PicturePlacement::PlaceIn(int pictureWidth, int pictureHeight, int frameWidth, int frameHeight) const
{
    if (pictureWidth <= 0 || pictureHeight <= 0 || frameWidth <= 0 || frameHeight <= 0)
        return {};
    const int scale = std::clamp(scalePercent, kMinScale, kMaxScale);
    // Rounded to the nearest pixel; never smaller than one.
    const int width = std::max(1, static_cast<int>((static_cast<int64_t>(pictureWidth) * scale + 50) / 100));
    // The 64-bit product keeps large sizes from overflowing; 33 pixels at 50 percent give (1650 +
    // 50) / 100 = 17.
    const int height = std::max(1, static_cast<int>((static_cast<int64_t>(pictureHeight) * scale + 50) / 100));
    // Anchors run row by row: Right is 5, so column 2, row 1.
    const int column = anchor % 3, row = anchor / 3;
    return {Along(column, width, frameWidth, marginX), Along(row, height, frameHeight, marginY), width, height};
}

bool PicturePlacement::IsKeyedOut(uint32_t argb) const
{
    if (!keyOn)
        return false;
    // Alpha is ignored. Against 0xFFFFFF with tolerance 16, a channel of 239 is still near and 238
    // is not.
    for (const int shift : {16, 8, 0}) {
        const int a = static_cast<int>((argb >> shift) & 0xFF), b = static_cast<int>((keyColour >> shift) & 0xFF);
        if (std::abs(a - b) > keyTolerance)
            return false;
    }
    return true;
}
