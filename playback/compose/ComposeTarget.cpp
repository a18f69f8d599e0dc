/*
 * Works out which part of a scaled picture is visible in the frame by clipping its placement and
 * mapping the clipped edges back into picture pixels.
 */
#include "playback/compose/ComposeTarget.h"

#include <cmath>

bool ComposeTarget::VisiblePart(const AVFrame& picture, const EdgeRect& rect, int frameWidth, int frameHeight,
                                PixelRect* sourcePart, PixelRect* into)
{
    if (rect.IsEmpty() || picture.width <= 0 || picture.height <= 0)
        return false;
    *into = rect.ToPixelRect().Intersect({0, 0, frameWidth, frameHeight});
    if (into->Empty())
        return false;
    // The visible edges of the placement, back in picture pixels.
    const double xScale = static_cast<double>(picture.width) / rect.Width();
    const double yScale = static_cast<double>(picture.height) / rect.Height();
    // Rounded outwards so partly visible pixels are included; the last clip removes any overshoot.
    // A picture 1920 wide placed from -100 to 860 has a scale of 2, so the visible 0 to 860 maps
    // to 200 to 1920.
    const int left = static_cast<int>(std::floor((into->x - rect.left) * xScale));
    const int top = static_cast<int>(std::floor((into->y - rect.top) * yScale));
    const int right = static_cast<int>(std::ceil((into->Right() - rect.left) * xScale));
    const int bottom = static_cast<int>(std::ceil((into->Bottom() - rect.top) * yScale));
    *sourcePart = PixelRect{left, top, right - left, bottom - top}.Intersect({0, 0, picture.width, picture.height});
    return !sourcePart->Empty();
}
