#pragma once
// The length of a clip played at a percentage of its speed: duration × 100 / percent,
// rounded to the nearest unit, in a 128-bit intermediate so that durations of days in
// 100-ns units neither overflow nor lose precision.
#include <cstdint>

// 0 for a percentage of 0 (no length) or a result below one unit.
int64_t DurationAtPercent(int64_t duration, uint32_t percent);
