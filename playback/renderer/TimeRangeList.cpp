/*
 * Keeps time ranges sorted by start, with none touching or overlapping. Adding and editing share
 * one step that removes the ranges the new one meets and inserts the result in its place; they
 * differ in whether the removed ranges widen it.
 */
#include "playback/renderer/TimeRangeList.h"

#include <algorithm>

void TimeRangeList::Replace(int64_t start, int64_t end, bool merge)
{
    TimeRange merged{start, end};
    std::erase_if(m_ranges, [&](const TimeRange& range) {
        // The comparisons are strict, so ranges that merely touch also meet. With 10 to 20 stored,
        // adding 20 to 30 leaves 10 to 30, while editing leaves just 20 to 30.
        if (range.end < start || range.start > end)
            return false;
        if (merge) {
            merged.start = std::min(merged.start, range.start);
            merged.end = std::max(merged.end, range.end);
        }
        return true;
    });
    const auto at = std::find_if(m_ranges.begin(), m_ranges.end(),
                                 [&](const TimeRange& range) { return range.start > merged.start; });
    m_ranges.insert(at, merged);
}

HResult TimeRangeList::Add(int64_t start, int64_t end)
{
    if (end < start)
        return E_INVALIDARG;
    Replace(start, end, true);
    return S_OK;
}

HResult TimeRangeList::Edit(int64_t start, int64_t end)
{
    if (end < start)
        return E_INVALIDARG;
    Replace(start, end, false);
    return S_OK;
}

HResult TimeRangeList::Get(int index, int64_t* start, int64_t* end) const
{
    if (index < 0 || index >= Count())
        return E_INVALIDARG;
    *start = m_ranges[static_cast<size_t>(index)].start;
    *end = m_ranges[static_cast<size_t>(index)].end;
    return S_OK;
}

HResult TimeRangeList::RemoveAt(int index)
{
    if (index < 0 || index >= Count())
        return E_INVALIDARG;
    m_ranges.erase(m_ranges.begin() + index);
    return S_OK;
}
