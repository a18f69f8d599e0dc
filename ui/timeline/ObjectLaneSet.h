#pragma once
// The object lanes of the timeline control: rows stacked right below the strip row,
// topmost first, that show the overlay objects of the main-video clips. The objects of
// one lane never overlap in time; an object that fits into no lane gets a new lane at
// the top. Each object keeps its lane in the model (counted from the bottom lane), so a
// project opens with the lanes it was saved with.
#include "ui/timeline/ObjectLaneTrackWnd.h"

#include <vector>

class TimelineModel;
class TrackContainerWnd;
class TrackHeaderPanel;

class ObjectLaneSet {
public:
    // What the lanes are made with: new lanes go into container right below anchor,
    // with their rows in header, and report to listener and sink.
    struct Surroundings {
        TrackContainerWnd* container = nullptr;
        TrackHeaderPanel* header = nullptr;
        TrackWnd* anchor = nullptr;
        TrackListener* listener = nullptr;
        TrackEventSink* sink = nullptr;
        wxString caption;
    };

    explicit ObjectLaneSet(const Surroundings& surroundings) : m_with(surroundings) {}

    void SetModel(TimelineModel* model) { m_model = model; }
    // Where lane rows go once the header panel stands.
    void SetHeader(TrackHeaderPanel* header) { m_with.header = header; }
    // A disabled main video track disables the lanes made from now on.
    void SetMainVideoTrack(const TrackPaneBase* track) { m_mainVideo = track; }

    const std::vector<ObjectLaneTrackWnd*>& GetLanes() const { return m_lanes; }
    // The top lane, or null.
    ObjectLaneTrackWnd* GetFirstLane() const { return m_lanes.empty() ? nullptr : m_lanes.front(); }
    bool AreLanesShown() const;

    // ----- Lanes -----
    // A shown lane at the top.
    ObjectLaneTrackWnd* AddObjectLane();
    // As many lanes as the objects' stored lanes need (at least one), every object
    // placed in its lane; objects whose lane is taken at their time, or that have none,
    // go to the first free lane or a new one on top.
    void CreateLanes(bool visible);
    void RemoveAllLanes();
    // Lanes without objects, from the bottom up, except the last lane left; with apply
    // they are removed. Whether there was one.
    bool RemoveEmptyLanes(bool apply);
    void ShowLanes(bool show);

    // ----- Objects -----
    // Shows the object of that reference in the lane at laneIndex, or with a negative
    // index in the first lane from the top where it fits (a new top lane when none).
    // An index past the lanes throws std::out_of_range. False when the model has no
    // such object.
    bool PlaceObjectInLane(int objectRef, int laneIndex);
    // Takes the object's element out of its lane; a lane left empty goes too unless it
    // is the only one. False when no lane shows the object.
    bool RemoveObject(int objectRef);
    // Every object follows the clip its start lies in.
    void RebuildObjectLanes();
    // Every object reads its times again and stores its lane as the lanes stand now.
    void RefreshLaneElements();
    // Removes the elements whose object left the model.
    void PurgeStaleObjectElements();
    int CountObjectsInLaneOf(int objectRef) const;
    ObjectLaneTrackWnd* FindLaneOf(int objectRef) const;

    // ----- Lookups -----
    // All lanes active, each scrolled into view.
    void ActivateObjectLanes();
    // The lane's rectangle on the screen; an index past the lanes throws std::out_of_range.
    wxRect GetLaneRect(int index) const;
    // The lane's index from the top; 0 when pane is no lane.
    int LaneIndexOf(const TrackPaneBase* pane) const;
    // The value an object in pane stores; -1 when pane is no lane.
    int LaneValueOf(const TrackPaneBase* pane) const;

private:
    struct PlacedObject {
        ItemHandle object;
        ItemHandle carrier;
    };
    // The overlay objects of the main-video clips, in clip order.
    std::vector<PlacedObject> CollectObjects() const;
    ObjectLaneTrackWnd* MakeLane(bool visible);
    void InsertLaneOnTop(ObjectLaneTrackWnd* lane);
    void RemoveLane(ObjectLaneTrackWnd* lane);
    ObjectLaneTrackWnd* LaneAt(int index) const;

    Surroundings m_with;
    TimelineModel* m_model = nullptr;
    const TrackPaneBase* m_mainVideo = nullptr;
    std::vector<ObjectLaneTrackWnd*> m_lanes; // topmost first; windows owned by the container
    bool m_shown = true;
};
