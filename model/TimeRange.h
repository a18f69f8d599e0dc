#pragma once
// A span of timeline time [start, end] in 100-ns units.
#include <cstdint>

struct TimeRange {
    int64_t start = 0;
    int64_t end = 0;
    bool operator==(const TimeRange&) const = default;
};
