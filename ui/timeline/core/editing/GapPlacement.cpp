#include "ui/timeline/core/editing/GapPlacement.h"

GapPlacement PlaceGap(int64_t time, int64_t itemStart, int64_t itemEnd, int64_t frame)
{
    if (itemStart + frame < time && time < itemEnd - frame)
        return GapPlacement::Split;
    // Nearer the end than the start goes to the end; a time a frame in from either
    // edge counts as that edge.
    return itemEnd - time <= time - itemStart ? GapPlacement::AtItemEnd : GapPlacement::AtPreviousItemEnd;
}
