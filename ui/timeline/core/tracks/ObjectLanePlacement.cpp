/*
 * Assigns objects to lanes by their time spans alone, without touching rows or elements.
 * FindFreeLane answers for a single span, while PlanObjectLanes places a whole list in two passes,
 * counting lanes from the bottom until the end.
 */
#include "ui/timeline/core/tracks/ObjectLanePlacement.h"

#include <algorithm>

int FindFreeLane(const LaneContents& lanes, const LaneSpan& span)
{
    for (size_t index = 0; index < lanes.size(); ++index) {
        const auto& spans = lanes[index];
        if (std::none_of(spans.begin(), spans.end(), [&](const LaneSpan& other) { return SpansOverlap(other, span); }))
            return static_cast<int>(index);
    }
    return -1;
}

LanePlan PlanObjectLanes(const std::vector<LaneObject>& objects)
{
    // Starting from 0 gives one lane even for an empty list or one without stored values.
    int largestValue = 0;
    for (const LaneObject& object : objects)
        largestValue = std::max(largestValue, object.storedLane);
    // Filled bottom lane first, so that a lane added on top is one more at the end.
    LaneContents fromBottom(static_cast<size_t>(largestValue) + 1);
    std::vector<int> valueOfObject(objects.size(), -1);

    const auto isFree = [&](int value, const LaneSpan& span) {
        const auto& spans = fromBottom[static_cast<size_t>(value)];
        return std::none_of(spans.begin(), spans.end(), [&](const LaneSpan& other) { return SpansOverlap(other, span); });
    };
    // Stored values first, so that an object without one cannot take their place.
    for (size_t i = 0; i < objects.size(); ++i) {
        const LaneObject& object = objects[i];
        if (object.storedLane >= 0 && isFree(object.storedLane, object.span)) {
            fromBottom[static_cast<size_t>(object.storedLane)].push_back(object.span);
            valueOfObject[i] = object.storedLane;
        }
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        if (valueOfObject[i] >= 0)
            continue;
        const LaneSpan& span = objects[i].span;
        // Searches from the top lane down, the order FindFreeLane uses. If two objects both store
        // 0 and overlap, the first keeps value 0 and the second opens value 1.
        int value = static_cast<int>(fromBottom.size()) - 1;
        while (value >= 0 && !isFree(value, span))
            --value;
        if (value < 0) {
            fromBottom.emplace_back();
            value = static_cast<int>(fromBottom.size()) - 1;
        }
        fromBottom[static_cast<size_t>(value)].push_back(span);
        valueOfObject[i] = value;
    }

    LanePlan plan;
    plan.laneCount = static_cast<int>(fromBottom.size());
    // Converted last, because each added lane shifts the indexes: in that example the first object
    // ends at index 1 and the second at 0.
    for (const int value : valueOfObject)
        plan.laneOfObject.push_back(LaneIndexOfValue(value, plan.laneCount));
    return plan;
}
