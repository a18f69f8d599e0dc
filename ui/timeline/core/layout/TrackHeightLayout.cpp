/*
 * Shares the height by weight in repeated passes. Each pass takes the gaps and the rows already
 * fixed out of the free height, then fixes every row whose share breaks a limit; a pass that fixes
 * none ends the loop. A fixed row is never freed, so the passes are bounded by the row count plus
 * one.
 */
#include "ui/timeline/core/layout/TrackHeightLayout.h"

#include <cstddef>
#include <cstdint>

std::vector<int> LayoutTrackHeights(const std::vector<TrackRowSize>& rows, int availableHeight)
{
    enum class Limit { None, Capped, Floored };
    std::vector<Limit> limits(rows.size(), Limit::None);
    std::vector<int> heights(rows.size(), 0);
    int gapTotal = 0;
    for (const TrackRowSize& row : rows)
        gapTotal += row.gap;

    for (bool changed = true; changed;) {
        changed = false;
        int64_t free = int64_t{availableHeight} - gapTotal;
        int64_t weight = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (limits[i] == Limit::Capped)
                free -= rows[i].maxHeight;
            else if (limits[i] == Limit::Floored)
                free -= rows[i].baseHeight;
            else
                weight += rows[i].baseHeight;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            if (limits[i] != Limit::None)
                continue;
            // Rows of no weight get no share (and so their floor), never a division by 0.
            const int64_t share = weight > 0 ? free * rows[i].baseHeight / weight : 0;
            // With 300 pixels and two rows of base 50, the first capped at 60, both shares are
            // 150; the next pass gives the second row 240.
            if (share > rows[i].maxHeight) {
                limits[i] = Limit::Capped;
                heights[i] = rows[i].maxHeight;
                changed = true;
            } else if (share < rows[i].baseHeight) {
                limits[i] = Limit::Floored;
                heights[i] = rows[i].baseHeight;
                changed = true;
            } else {
                heights[i] = static_cast<int>(share);
            }
        }
    }
    return heights;
}
