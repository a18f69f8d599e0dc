#pragma once
// Times of older project files, which kept objects and region keyframes in timeline
// time: what moves such a time into the media time of the clip that carries it.
#include <cstdint>

class TimelineItem;

namespace LegacyClipTimes {

// outer in - start, saturated: the times come from the file.
int64_t ClipShift(const TimelineItem& clip);

} // namespace LegacyClipTimes
