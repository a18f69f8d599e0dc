#pragma once
// How an element's area shares its pixels with the time selection band: the parts
// left and right of the band take the row's fill, the part under it shows the band,
// so a selection stays visible across the clips it covers.
#include "ui/timeline/core/tracks/TrackGeometry.h"

#include <vector>

struct SelectionBandArea {
    std::vector<TrackRect> outside; // left to right, none empty
    TrackRect inside;               // empty when the band misses the area
};

// Splits area at the band's columns (its rows do not matter); an empty band leaves
// all of area outside.
SelectionBandArea SplitAtSelectionBand(const TrackRect& area, const TrackRect& band);
