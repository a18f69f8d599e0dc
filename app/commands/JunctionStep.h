#pragma once
// Stepping the time selection from junction to junction of the clip strip: the
// strip's elements are the main-video clips, and each element's start is a junction.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/TimeRange.h"

class TimelineModel;

// The start of every main-video clip, ascending.
std::vector<int64_t> StripJunctionTimes(const TimelineModel& model);

// The next junction after from (forward) or the one before it; past the last one
// the search starts again from the other end when wrap is set. -1 when none.
int64_t FindNeighbourJunction(std::span<const int64_t> junctions, int64_t from, bool forward, bool wrap);

// The selection after a step from its end (the later of its two times) to the
// neighbouring junction: the junction alone, or with extend the junction as the end
// and the stored start kept as the anchor. Nothing when there is no junction.
std::optional<TimeRange> StepSelectionToJunction(TimeRange stored, std::span<const int64_t> junctions, bool forward,
                                                 bool extend);
