/*
 * Computes the tip's top-left corner from plain numbers: with pointer y 1000, offset 20, height 80
 * and bottom 1080, y becomes 916.
 */
#include "ui/timeline/core/layout/TooltipPlacement.h"

TrackPoint PlaceTooltip(TrackPoint pointer, TrackPoint tipSize, const TooltipAnchor& anchor, int screenRight,
                        int screenBottom)
{
    int x = pointer.x;
    if (x + tipSize.x > screenRight)
        x = screenRight - tipSize.x;
    x += anchor.xOffset;
    const int below = pointer.y + anchor.yOffset;
    const int y = below + tipSize.y <= screenBottom ? below : pointer.y - tipSize.y - 4;
    return {x, y};
}
