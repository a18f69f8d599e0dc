#pragma once
// An ordered list of time ranges [start, end] (100-ns units) that never overlap: what a
// second-video clip keeps of the spans in which it and the main picture change roles.
#include <cstdint>
#include <vector>

#include "model/TimeRange.h"
#include "platform/base/HResult.h"

class TimeRangeList {
public:
    // Adds the range; ranges it overlaps or touches merge with it. E_INVALIDARG when
    // end is before start.
    HResult Add(int64_t start, int64_t end);
    // The ranges that overlap or touch [start, end] are replaced by exactly it (so a
    // range can shrink); with none, it is added.
    HResult Edit(int64_t start, int64_t end);
    // E_INVALIDARG for an index out of range.
    HResult Get(int index, int64_t* start, int64_t* end) const;
    HResult RemoveAt(int index);
    void Clear() { m_ranges.clear(); }

    int Count() const { return static_cast<int>(m_ranges.size()); }
    const std::vector<TimeRange>& Ranges() const { return m_ranges; }

private:
    void Replace(int64_t start, int64_t end, bool merge);
    std::vector<TimeRange> m_ranges; // by start
};
