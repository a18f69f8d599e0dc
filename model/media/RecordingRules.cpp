/*
 * Reads the model, without changing it, to tell whether a recording may start at a time and
 * whether its range cuts a clip.
 */
#include "model/media/RecordingRules.h"

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"

namespace {

// Whether time lies inside a clip of stream, past its first moment.
bool InsideClip(const TimelineModel& model, int stream, int64_t time)
{
    TimelineItem* item = nullptr;
    const int id = model.FindItemAtTime(stream, time);
    // The comparisons are strict: in a clip from 10 to 20, times 10 and 20 split nothing, while 15
    // does.
    return id >= 0 && model.FindItem(id, &item) && item && time > item->start && time < item->end;
}

} // namespace

bool HasRecordBlockerAt(const TimelineModel& model, int stream, int64_t time)
{
    if (model.IsStreamLocked(stream))
        return true;
    // A main length of 0 sets no limit.
    const int64_t mainEnd = model.GetStreamLength(StreamMainVideo);
    return mainEnd > 0 && time >= mainEnd;
}

bool RecordingSplitsClip(const TimelineModel& model, int stream, int64_t start, int64_t end)
{
    return InsideClip(model, stream, start) || (end >= 0 && InsideClip(model, stream, end));
}
