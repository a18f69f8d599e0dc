/*
 * Judges the stored rectangle by its top-left corner alone and turns its edges into a size, so the
 * window may extend past the screen's right or bottom edge.
 */
#include "playback/preview/FloatingPlace.h"

std::optional<PixelRect> UsableFloatingRect(const StoredFloatRect& stored, const PixelRect& virtualScreen)
{
    const bool cornerOnScreen = stored.left >= virtualScreen.x && stored.left < virtualScreen.Right() &&
                                stored.top >= virtualScreen.y && stored.top < virtualScreen.Bottom();
    if (stored.IsNone() || !cornerOnScreen)
        return std::nullopt;
    return PixelRect{stored.left, stored.top, stored.right - stored.left, stored.bottom - stored.top};
}
