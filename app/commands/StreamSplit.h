#pragma once
// Splits every item of a stream that time falls strictly inside, so that edits from
// that time on take whole items.
#include <cstdint>

class TimelineModel;

void SplitStreamAt(TimelineModel& model, int stream, int64_t time);
