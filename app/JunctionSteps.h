#pragma once
// Moving the time selection from junction to junction of the main clips.
#include <cstdint>
#include <optional>
#include <vector>

struct TimeRange {
    int64_t start = 0;
    int64_t end = 0;
    bool operator==(const TimeRange&) const = default;
};

// The first junction after time (forward) or the last before it; the search wraps
// past the last (first) junction. None without junctions.
std::optional<int64_t> NeighbourJunction(const std::vector<int64_t>& junctions, int64_t time, bool forward);

// The selection after a step from selection (start as stored, possibly the later
// end): a point at the neighbour of its later end, or with extend the range from the
// stored start to it. None when there is no junction.
std::optional<TimeRange> StepToJunction(const std::vector<int64_t>& junctions, TimeRange selection, bool forward,
                                        bool extend);
