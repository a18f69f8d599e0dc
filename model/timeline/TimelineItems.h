#pragma once
// Items and overlay objects of a model; overlay objects keep it as their host.
#include "model/overlays/OverlayRemoval.h"
#include "platform/base/HResult.h"

#include <cstdint>

class OverlayObject;
class TimelineItem;

class TimelineItems {
public:
    virtual ~TimelineItems() = default;
    virtual void SetOverlayObjectLane(int objectId, int lane) = 0;
    // A length subtracted from the shown start of an object that begins at its item's
    // outer in; a non-zero result means there is none.
    virtual int GetItemLeadIn(int id, int64_t* value) const = 0;
    virtual HResult CountOverlayObjects(int* count, int mask) const = 0;
    virtual HResult RemoveOverlayObject(int objectId, OverlayRemoval removal) = 0;
    virtual HResult GetOverlayObject(int objectId, OverlayObject** out) const = 0;
    virtual void MapRange(int64_t* start, int64_t* end) const = 0;
    virtual HResult GetOverlayObjectAt(int index, OverlayObject** out) const = 0;
    virtual int FindItemAtOrEndingAt(int64_t time, int stream) const = 0;
    virtual void GetItemTimes(int id, int64_t* start, int64_t* end) = 0;
    virtual HResult GetItemOuterRange(int id, int64_t* head, int64_t* tail) const = 0;
    virtual bool FindItem(int id, TimelineItem** out) const = 0;
    virtual int64_t GetDuration() const = 0;
    virtual int FindItemAtTime(int stream, int64_t time) const = 0;
    virtual bool IsPastMainVideo(int64_t time) const = 0;
    virtual int GetRendererStatus() const = 0;
};
