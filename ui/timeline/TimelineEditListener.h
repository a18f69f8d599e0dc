#pragma once
// What the timeline control tells the pane that owns it about edits: forwarded track
// clicks, the streams that move with an edit of the main video, items added, moved
// and removed, the pair links and the tracks enabled by the header, and the
// timeline's changes of end and content. Neutral defaults; a listener overrides what
// it handles. User-interface thread only.
#include "model/timeline/ItemHandle.h"
#include "ui/timeline/core/tracks/TrackGeometry.h"

#include <cstdint>
#include <vector>

class TrackElement;
class TrackPaneBase;

class TimelineEditListener {
public:
    virtual ~TimelineEditListener() = default;

    // ----- Forwarded track events -----
    // True lets the track go on with its own handling.
    virtual bool OnTrackMouseButton(int, int, int, bool, bool, bool) { return true; }
    virtual void OnTrackContextMenu(int, int, int, int, int) {}
    // An object of a lane moves to time during a drag; pointerTime is under the pointer.
    virtual void OnLanePointer(int /*reference*/, int64_t /*time*/, int64_t /*pointerTime*/, int /*mode*/) {}
    virtual void OnElementAction(int, TrackElement*, int) {}

    // ----- Edits -----
    // Fills the stream types that must move with an edit of the main video (empty at
    // the call), as the open header groups and the linked pairs say.
    virtual void FillEditStreams(std::vector<int>*) {}
    // A main-video clip's element was added (created, split off or moved in).
    virtual void OnItemAdded(const ItemHandle&) {}
    // A clip moved from the main video to the second video track.
    virtual void OnItemMovedToSecondVideo(const ItemHandle&) {}
    virtual void OnItemRemoved(const ItemHandle&) {}
    virtual void OnClipMoved(const ItemHandle&) {}
    virtual void OnSecondVideoChanged() {}
    // A clip changed track.
    virtual void OnTrackChanged() {}
    // The tracks were re-synchronised with the model.
    virtual void OnTimelineChanged() {}
    virtual void OnEndTimeChanged() {}
    // An element is being dragged; start is where it begins now.
    virtual void OnElementMoving(int64_t) {}
    virtual void OnTrackEdited() {}
    // An edit of the tracks was committed (named apart from TrackListener's, which a
    // pane that is both listeners forwards to the control).
    virtual void OnTimelineEditCommitted() {}
    virtual void OnObjectRemoved(int) {}
    virtual void OnLaneObjectGrabbed(int) {}

    // ----- Header panel -----
    // Whether header group may take value; rect is the row in screen coordinates.
    virtual bool CanToggleGroup(int, int, const TrackRect&) { return true; }
    virtual void OnTrackEnabled(TrackPaneBase*) {}
    virtual void OnTrackDisabled(TrackPaneBase*) {}
    virtual void OnMainPairLinked(bool) {}
    virtual void OnSecondPairLinked(bool) {}
};
