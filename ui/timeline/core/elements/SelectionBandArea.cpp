/*
 * Cuts an element's area into the columns under the selection band and those beside it.
 */
#include "ui/timeline/core/elements/SelectionBandArea.h"

#include <algorithm>

SelectionBandArea SplitAtSelectionBand(const TrackRect& area, const TrackRect& band)
{
    SelectionBandArea split;
    const int left = std::max(area.left, band.left);
    const int right = std::min(area.right, band.right);
    if (area.IsEmpty())
        return split;
    if (band.right <= band.left || left >= right) {
        split.outside.push_back(area);
        return split;
    }
    // An area from 0 to 100 with a band from 30 to 60 leaves 0 to 30 and 60 to 100 outside.
    if (area.left < left)
        split.outside.push_back({area.left, area.top, left, area.bottom});
    if (right < area.right)
        split.outside.push_back({right, area.top, area.right, area.bottom});
    split.inside = {left, area.top, right, area.bottom};
    return split;
}
