#pragma once
// Where a recording into a stream of the project may start, and whether it would cut
// a clip of that stream in two: the checks a recording pane makes before it begins.
#include <cstdint>

class TimelineModel;

// A recording into stream may not start at time: the stream is locked, or the main
// video has clips and time is at or past their end (a recording there would end as
// soon as it began).
bool HasRecordBlockerAt(const TimelineModel& model, int stream, int64_t time);

// A recording over [start, end) (end -1: open) would split a clip of stream: it begins
// inside one, or ends inside one.
bool RecordingSplitsClip(const TimelineModel& model, int stream, int64_t start, int64_t end);
