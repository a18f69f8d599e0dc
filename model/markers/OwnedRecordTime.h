#pragma once
// Times of the records that hang on an item (markers, annotation elements): stored in
// the owner's media time, so that they travel with the owner; read on the timeline as
// owner start - owner outer in + stored value. A record without host or whose owner
// is gone keeps a plain timeline time.
#include <cstdint>

class TimelineItems;

int64_t OwnedTimeToTimeline(TimelineItems* host, int ownerItemId, int64_t stored);
int64_t TimelineToOwnedTime(TimelineItems* host, int ownerItemId, int64_t time);
