#pragma once
// The spans a production description measures: its chapters, and the pieces it
// describes its overlays and captions by. Times in 100 ns units; a range of -1 is unset.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/markers/ChapterEntry.h"

struct DescriptionSpan {
    int64_t start = 0, end = 0;
};

// From start to end, clipped to a set range; a span outside the range lasts nothing.
inline DescriptionSpan ClippedSpan(int64_t start, int64_t end, int64_t rangeStart, int64_t rangeEnd)
{
    DescriptionSpan span{start, end};
    if (rangeStart != -1 && rangeEnd != -1) {
        span.start = std::max(span.start, rangeStart);
        span.end = std::min(span.end, rangeEnd);
    }
    span.end = std::max(span.end, span.start);
    return span;
}

// Chapter i runs to the next chapter, the last to the total duration.
inline DescriptionSpan ChapterSpan(const std::vector<ChapterEntry>& chapters, size_t i, int64_t total,
                                   int64_t rangeStart, int64_t rangeEnd)
{
    return ClippedSpan(chapters[i].time, i + 1 < chapters.size() ? chapters[i + 1].time : total, rangeStart,
                       rangeEnd);
}

// One piece for the whole production; with perItem, one from the start to the first
// chapter (none when that chapter is at 0) and one per chapter.
inline std::vector<DescriptionSpan> DescriptionPieces(const std::vector<ChapterEntry>& chapters, bool perItem,
                                                      int64_t total, int64_t rangeStart, int64_t rangeEnd)
{
    if (!perItem || chapters.empty())
        return {ClippedSpan(0, total, rangeStart, rangeEnd)};
    std::vector<DescriptionSpan> pieces;
    if (chapters.front().time != 0)
        pieces.push_back(ClippedSpan(0, chapters.front().time, rangeStart, rangeEnd));
    for (size_t i = 0; i < chapters.size(); ++i)
        pieces.push_back(ChapterSpan(chapters, i, total, rangeStart, rangeEnd));
    return pieces;
}
