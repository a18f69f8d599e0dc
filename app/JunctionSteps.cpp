/*
 * Finds neighbouring junctions by binary search, so the list must be sorted in ascending order.
 */
#include "app/JunctionSteps.h"

#include <algorithm>

std::optional<int64_t> NeighbourJunction(const std::vector<int64_t>& junctions, int64_t time, bool forward)
{
    if (junctions.empty())
        return std::nullopt;
    if (forward) {
        // With {10, 20, 30}, time 20 steps forward to 30 and back to 10, as an exact match is
        // passed over; forward from 30 wraps to 10.
        const auto next = std::upper_bound(junctions.begin(), junctions.end(), time);
        return next == junctions.end() ? junctions.front() : *next;
    }
    const auto notBefore = std::lower_bound(junctions.begin(), junctions.end(), time);
    return notBefore == junctions.begin() ? junctions.back() : *std::prev(notBefore);
}

std::optional<TimeRange> StepToJunction(const std::vector<int64_t>& junctions, TimeRange selection, bool forward,
                                        bool extend)
{
    // A stored range of 30 to 10 steps from 30.
    const int64_t later = std::max(selection.start, selection.end);
    const std::optional<int64_t> target = NeighbourJunction(junctions, later, forward);
    if (!target)
        return std::nullopt;
    return TimeRange{extend ? selection.start : *target, *target};
}
