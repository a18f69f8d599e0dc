#pragma once
// Moves an object dragged on the timeline or the preview to the clip under the drop:
// the main window first has the helper keep a copy of the object as it was when the
// drag began, then asks for the move, which happens only when the object fits there.
#include <cstdint>
#include <functional>
#include <memory>

class OverlayObject;
class TimelineModel;

// Told after an object was placed anew (laneReset: it lost its lane to an overlap).
class PlacementListener {
public:
    virtual void OnObjectPlaced(OverlayObject& object, bool laneReset) = 0;

protected:
    ~PlacementListener() = default;
};

class OverlayPlacementHelper {
public:
    // model answers the open project's model (null: none).
    OverlayPlacementHelper(std::function<TimelineModel*()> model, PlacementListener& listener);
    ~OverlayPlacementHelper();

    // Keeps a copy of object id as it is now (nothing for an unknown id).
    void CloneObject(int id);
    // Moves object id to the clip at dropTime, starting at time: false when there is no
    // kept copy, no clip there, the clip is the object's own, or the object does not
    // fit there without overlapping another of its lane.
    bool MoveObject(int id, int64_t time, int64_t dropTime);

private:
    std::function<TimelineModel*()> m_model;
    PlacementListener& m_listener;
    std::unique_ptr<OverlayObject> m_clone;
};
