#pragma once
// Where the project's marks are drawn as dotted lines across the rows: marks crowded
// closer than a thumbnail and its margins are thinned out, so the lines never hide
// the pictures they point into; marks of different clips may stand a margin closer.
#include <cstdint>
#include <vector>

struct MarkLineRecord {
    int64_t time = 0;
    int64_t end = 0; // a mark that covers a stretch keeps the next line past it
    int group = 0;   // the clip the mark belongs to
};

// The times of the lines to draw, from records in time order. minSpacing is the
// thumbnail width plus two edges in time, groupStep the two edges alone; a mark at
// time 0 draws nothing.
std::vector<int64_t> ThinMarkLines(const std::vector<MarkLineRecord>& records, int64_t minSpacing,
                                   int64_t groupStep, int64_t unitsPerPixel);
