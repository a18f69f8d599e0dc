#pragma once
// What a track pane tells its owner. Every operation has a neutral default, so an
// owner overrides only what it handles. Called on the user-interface thread.
#include "ui/timeline/core/tracks/TrackGeometry.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

class TrackElement;
class TrackPaneBase;

class TrackListener {
public:
    virtual ~TrackListener() = default;

    // The timeline strip finished an edit of a range.
    virtual int64_t OnStripRangeEdited(const TrackRect&, const TrackRect&) { return 0; }
    // A dragged element is over screen point (x, y): false with *target set hands
    // the drag over to that pane; true keeps it where it is.
    virtual bool FindDropTarget(TrackPaneBase*, TrackPaneBase** target, TrackElement*, int, int)
    {
        *target = nullptr;
        return true;
    }
    virtual void OnElementMoving(TrackPaneBase*, TrackElement*) {}
    virtual void OnElementDropped(TrackPaneBase*, TrackElement*) {}
    virtual void OnElementRemoved(TrackPaneBase*, TrackElement*) {}
    virtual void OnLayoutChanged() {}
    virtual void OnContentEndChanged(TrackPaneBase*, int64_t) {}
    virtual void OnSelectionChanged(TrackPaneBase*, TrackElement*) {}
    virtual void OnAutoScrollRight() {}
    virtual void OnAutoScrollLeft() {}
    virtual void OnElementCreated(TrackElement*, int) {}
    virtual void OnTrackEdited() {}
    // An edit that changes the model starts; description names it in the undo list.
    virtual void BeginEdit(const wxString&) {}
    virtual void EndEdit() {}
    virtual void OnEditSelectionMoved() {}
    virtual void OnEditCommitted() {}
    virtual void OnObjectRemoved(int) {}
    virtual void RequestSync() {}
    virtual int64_t SnapTime(int64_t time, int*) { return time; }
    // An object of a lane moves to time during a drag; pointerTime is the time under
    // the pointer.
    virtual void OnLanePointer(int /*reference*/, int64_t /*time*/, int64_t /*pointerTime*/, int /*mode*/) {}
    virtual void OnElementAction(int, TrackElement*, int) {}
    virtual void OnLaneObjectGrabbed(int) {}
    virtual void CollectSnapTimes(std::vector<int64_t>*) {}
    virtual void CollectSecondSnapTimes(std::vector<int64_t>*) {}
    virtual int GetItemReference(int) { return -1; }
    // The lane value an object shown in pane stores; -1 when pane is no object lane.
    virtual int GetObjectLaneValue(const TrackPaneBase*) { return -1; }
    virtual void OnRulerPressed() {}
    // Thumbnail width and height; 0 by 0 when thumbnails are not shown.
    virtual void GetThumbnailSize(int* width, int* height) { *width = *height = 0; }
    // Whether element, of the main (first) or second audio category, is held in place:
    // a sound that follows its clip moves only with it.
    virtual bool IsFirstClipCategoryLocked(const TrackElement&) { return false; }
    virtual bool IsSecondClipCategoryLocked(const TrackElement&) { return false; }
    virtual void ReSync(int) {}
    virtual void OnViewChanged() {}
};
