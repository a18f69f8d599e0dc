/*
 * Thins the marks in one pass, measuring each from the last kept line or the furthest end met so
 * far.
 */
#include "ui/timeline/core/layout/MarkLines.h"

#include <algorithm>

std::vector<int64_t> ThinMarkLines(const std::vector<MarkLineRecord>& records, int64_t minSpacing,
                                   int64_t groupStep, int64_t unitsPerPixel)
{
    std::vector<int64_t> lines;
    // Starting at 0 keeps the first line a spacing away from the timeline's start as well.
    int64_t last = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const MarkLineRecord& record = records[i];
        last = std::max(last, record.end);
        const bool newGroup = i > 0 && record.group != records[i - 1].group;
        // Spacing 100 and step 20 let a new clip's mark follow a line at 500 from 580, not 600.
        const int64_t spacing = newGroup ? minSpacing - groupStep : minSpacing;
        if (record.time == 0)
            continue;
        // A quarter pixel of slack, so that a line exactly one spacing on is kept.
        if (last + spacing - record.time < unitsPerPixel / 4) {
            lines.push_back(record.time);
            last = record.time;
        }
    }
    return lines;
}
