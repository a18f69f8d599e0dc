/*
 * Works out where an edit at a given time takes hold on one stream: the point where inserted time
 * goes in, the end an item offers, and the media position of a held frame. The functions read the
 * model or a given item and change nothing, so splitting and inserting are left to the caller.
 * Times, lengths and the frame must share the model's unit.
 */
#include "ui/timeline/core/editing/TimedEditRules.h"

#include "model/items/ItemFlags.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"

#include <algorithm>

namespace {

const TimelineItem* ItemAt(const TimelineModel& model, int stream, int64_t time)
{
    TimelineItem* item = nullptr;
    const int id = model.FindItemAtTime(stream, time);
    return id >= 0 && model.FindItem(id, &item) ? item : nullptr;
}

} // namespace

int64_t ModelFrameLength(const TimelineModel& model)
{
    return FrameLengthUnits(model.GetFrameRateOrDefault());
}

bool IsWellInside(int64_t t, int64_t start, int64_t end, int64_t frame)
{
    // Both limits are strict: for 0 to 100 with a frame of 10, only 11 to 89 pass, and an item of
    // two frames or less has no such time.
    return t > start + frame && t < end - frame;
}

int64_t ItemEndPoint(const TimelineModel& model, int64_t time, int stream)
{
    if (const TimelineItem* item = ItemAt(model, stream, time))
        return item->end;
    return stream == StreamMainVideo ? model.GetStreamLength(StreamMainVideo) : time;
}

std::optional<GapPoint> FindGapPoint(const TimelineModel& model, int stream, int64_t time, int64_t frame)
{
    const TimelineItem* item = ItemAt(model, stream, time);
    if (item == nullptr)
        return std::nullopt;
    if (IsWellInside(time, item->start, item->end, frame))
        return GapPoint{true, time};
    // The end is tested before the start, so on an item too short to tell its edges apart the end
    // wins.
    if (time >= item->end - frame)
        return GapPoint{false, item->end};
    // Near the start the stretch goes before the item. The first item has nothing
    // before it, and the main video's "end" would put the stretch behind every clip.
    const TimelineItem* before = ItemAt(model, stream, item->start - 2 * frame);
    return GapPoint{false, before != nullptr ? before->end : item->start};
}

int64_t FreezeFrameTime(int64_t time, int64_t mainVideoLength, int64_t frame)
{
    return time >= mainVideoLength ? mainVideoLength - frame : time;
}

int64_t HeldFramePosition(const TimelineItem& before, int64_t time, int64_t mainVideoLength, int64_t frame)
{
    int64_t position = before.mediaIn;
    if (!before.HasFlag(ItemFlagAsIsUnbound)) {
        // The floor of 0 keeps the clamp's bounds in order when the video is shorter than a frame.
        const int64_t last = std::max<int64_t>(0, mainVideoLength - frame);
        position = std::clamp(time + before.mediaIn - before.start, int64_t{0}, last);
    }
    // The last segment comes first, and each is tested against the position already moved: 700
    // with cuts 100-200 and 650-700 becomes 750, then 850.
    for (auto segment = before.segments.rbegin(); segment != before.segments.rend(); ++segment) {
        if ((*segment)->type == SegmentCut && (*segment)->start <= position)
            position += (*segment)->end - (*segment)->start;
    }
    return position;
}
