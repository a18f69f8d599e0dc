#pragma once
// Where the shared tool tip goes for a pointer: below the pointer by the owner's
// anchor, moved left to stay inside the virtual screen's right edge, and flipped
// above the pointer, 4 pixels clear, when it would cross the bottom edge.
#include "ui/timeline/core/tracks/TrackGeometry.h"

struct TooltipAnchor {
    int yOffset = 20;
    int xOffset = 0;
};

// screenRight and screenBottom: the virtual screen's right and bottom edges.
TrackPoint PlaceTooltip(TrackPoint pointer, TrackPoint tipSize, const TooltipAnchor& anchor, int screenRight,
                        int screenBottom);
