#pragma once
// What an object element tells the lane that shows it while it is dragged. Object
// lanes implement it beside their pane.
#include <cstdint>

class ObjectLaneOwner {
public:
    virtual ~ObjectLaneOwner() = default;
    // The object's body is about to move to time during a drag.
    virtual void ReportLanePointer(int reference, int64_t time) = 0;
    // A drag of the object begins in this lane.
    virtual void ReportObjectGrabbed(int reference) = 0;
};
