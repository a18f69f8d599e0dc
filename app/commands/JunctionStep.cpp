/*
 * Collects the start times of the main video clips and moves a time selection between them.
 * StripJunctionTimes supplies the ascending list that FindNeighbourJunction searches by bisection,
 * and StepSelectionToJunction builds the new selection from the junction found.
 */
#include "app/commands/JunctionStep.h"

#include <algorithm>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"

std::vector<int64_t> StripJunctionTimes(const TimelineModel& model)
{
    std::vector<int> ids;
    model.ListItemIdsOfStream(StreamMainVideo, &ids);
    std::vector<int64_t> times;
    for (const int id : ids) {
        TimelineItem* item = nullptr;
        if (model.FindItem(id, &item))
            times.push_back(item->start);
    }
    // The searches below give wrong results on an unsorted list.
    std::sort(times.begin(), times.end());
    return times;
}

int64_t FindNeighbourJunction(std::span<const int64_t> junctions, int64_t from, bool forward, bool wrap)
{
    if (junctions.empty())
        return -1;
    if (forward) {
        // A junction equal to from is passed over in both directions, so repeated steps move on:
        // with 0, 50 and 90, from 50 leads to 90 or back to 0.
        const auto next = std::upper_bound(junctions.begin(), junctions.end(), from);
        if (next != junctions.end())
            return *next;
        return wrap ? junctions.front() : -1;
    }
    const auto notBefore = std::lower_bound(junctions.begin(), junctions.end(), from);
    if (notBefore != junctions.begin())
        return *std::prev(notBefore);
    return wrap ? junctions.back() : -1;
}

std::optional<TimeRange> StepSelectionToJunction(TimeRange stored, std::span<const int64_t> junctions, bool forward,
                                                 bool extend)
{
    const int64_t from = std::max(stored.start, stored.end);
    const int64_t junction = FindNeighbourJunction(junctions, from, forward, true);
    if (junction < 0)
        return std::nullopt;
    // A selection from 10 to 50 stepping to 90 becomes 10 to 90 with extend, and 90 to 90 without.
    return TimeRange{extend ? stored.start : junction, junction};
}
