#pragma once
// How the track container shares its height among its rows: every row's height at
// insertion is both its floor and its weight; a row never grows beyond its maximum,
// and the height a capped row leaves goes to the others in the next pass.
#include <vector>

struct TrackRowSize {
    int gap = 0;        // pixels left free below the row
    int baseHeight = 0; // height at insertion: floor and weight
    int maxHeight = 0;  // the row's own limit
};

// Heights of the rows, in order, for a client height (less the frame's edge).
std::vector<int> LayoutTrackHeights(const std::vector<TrackRowSize>& rows, int availableHeight);
