#pragma once
// Where overlay objects go among the object lanes. The objects of one lane never
// overlap in time; an object that fits into no lane gets a new lane at the top. Lanes
// are numbered from the top (index 0) in the view, but the value stored with each
// object counts from the bottom lane (value 0), so adding a lane at the top leaves the
// stored values of the others as they are.
#include <cstdint>
#include <vector>

struct LaneSpan {
    int64_t start = 0;
    int64_t end = 0;
};

// Spans that only touch do not overlap.
constexpr bool SpansOverlap(const LaneSpan& a, const LaneSpan& b)
{
    return a.start < b.end && b.start < a.end;
}

// The spans already in each lane, top lane first.
using LaneContents = std::vector<std::vector<LaneSpan>>;

// The first lane from the top where span overlaps nothing; -1 when none.
int FindFreeLane(const LaneContents& lanes, const LaneSpan& span);

// The stored value of the lane at index among laneCount lanes, and back; a value
// that names no lane gives -1.
constexpr int LaneValueOfIndex(int index, int laneCount)
{
    return laneCount - 1 - index;
}
constexpr int LaneIndexOfValue(int value, int laneCount)
{
    return value >= 0 && value < laneCount ? laneCount - 1 - value : -1;
}

// One object to place: its span and the lane value stored with it (-1 when none).
struct LaneObject {
    LaneSpan span;
    int storedLane = -1;
};

struct LanePlan {
    int laneCount = 1;
    std::vector<int> laneOfObject; // index from the top, for each object
};

// Places every object of a project being opened: lanes enough for the largest stored
// value, each object in the lane its value names while that lane is free for it, the
// others (no value, or a lane already taken at that time) by FindFreeLane, adding
// lanes at the top as needed. There is always at least one lane.
LanePlan PlanObjectLanes(const std::vector<LaneObject>& objects);
