#pragma once
// Times of older project files, which kept objects and region keyframes in timeline
// time: finding the clip that carries a time and moving a time into that clip's media
// time. Times come from the file, so the arithmetic saturates instead of overflowing.
#include <cstdint>

class TimelineItem;
class TimelineModel;

namespace LegacyClipTimes {

// The id of the first main-video item in map order with start <= time < end; -1 when
// none.
int FindClipAt(const TimelineModel& model, int64_t time);
// What moves a timeline time of the clip into its media time: outer in - start.
int64_t ClipShift(const TimelineItem& clip);
int64_t AddSaturated(int64_t a, int64_t b);
int64_t SubtractSaturated(int64_t a, int64_t b);

} // namespace LegacyClipTimes
