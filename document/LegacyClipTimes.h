#pragma once
// Times of older project files, which kept objects and region keyframes in timeline
// time: moving a time into the media time of the clip that carries it. Times come from the file, so the arithmetic saturates instead of overflowing.
#include <cstdint>

class TimelineItem;

namespace LegacyClipTimes {

// What moves a timeline time of the clip into its media time: outer in - start.
int64_t ClipShift(const TimelineItem& clip);
int64_t AddSaturated(int64_t a, int64_t b);
int64_t SubtractSaturated(int64_t a, int64_t b);

} // namespace LegacyClipTimes
