/*
 * Shifts times between an owner's media and the timeline by one offset; both directions take it
 * from OwnerOrigin, so they undo each other while the owner stays put.
 */
#include "model/markers/OwnedRecordTime.h"

#include "model/TimeValues.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineItems.h"

namespace {

// Owner start - owner outer in; false when the record has no placed owner.
bool OwnerOrigin(TimelineItems* host, int ownerItemId, int64_t* origin)
{
    TimelineItem* owner = nullptr;
    if (!host || ownerItemId < 0 || !host->FindItem(ownerItemId, &owner))
        return false;
    int64_t outerIn = 0, outerOut = 0;
    host->GetItemOuterRange(ownerItemId, &outerIn, &outerOut);
    *origin = owner->start - outerIn;
    return true;
}

} // namespace

// An owner starting at 1000 with outer in 200 has origin 800, so stored 300 reads as 1100.
int64_t OwnedTimeToTimeline(TimelineItems* host, int ownerItemId, int64_t stored)
{
    int64_t origin = 0;
    return OwnerOrigin(host, ownerItemId, &origin) ? origin + stored : stored;
}

int64_t TimelineToOwnedTime(TimelineItems* host, int ownerItemId, int64_t time)
{
    int64_t origin = 0;
    return OwnerOrigin(host, ownerItemId, &origin) ? time - origin : time;
}
