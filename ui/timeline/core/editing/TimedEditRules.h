#pragma once
// Where the timeline's timed edits of one stream take effect: a stretch of time goes
// in at a time well inside an item by splitting it there, and near an item's edge at
// that edge; a frozen frame at or past the end of the main video holds its last frame,
// read from the media position the timeline time shows.
#include <cstdint>
#include <optional>

class TimelineModel;
class TimelineItem;

// One frame at the model's rate, the fraction dropped.
int64_t ModelFrameLength(const TimelineModel& model);

// Whether t lies more than one frame inside [start, end) at both ends.
bool IsWellInside(int64_t t, int64_t start, int64_t end, int64_t frame);

// The end of the stream's item under time; without one, the length of the main video
// for stream 0 and time itself for the other streams.
int64_t ItemEndPoint(const TimelineModel& model, int64_t time, int stream);

struct GapPoint {
    bool split = false; // the item under the time is split there first
    int64_t time = 0;   // where the stretch goes in
};

// Where a stretch inserted into stream at time goes in; nothing when no item of the
// stream lies under time. Within a frame of the item's end it goes in at that end,
// within a frame of its start at the end of the item before, or at the item's own
// start when none ends there.
std::optional<GapPoint> FindGapPoint(const TimelineModel& model, int stream, int64_t time, int64_t frame);

// The time a frozen frame is taken at: at or past the main video's end, its last frame.
int64_t FreezeFrameTime(int64_t time, int64_t mainVideoLength, int64_t frame);

// The media position of the frame shown at time by the clip before (the clip under
// time, or the first part of it after a split): the clip's media-in point for a clip
// whose source times are kept as they are; otherwise the position time shows, held
// within the media, with the clip's cut segments at or before it added back.
int64_t HeldFramePosition(const TimelineItem& before, int64_t time, int64_t mainVideoLength, int64_t frame);
