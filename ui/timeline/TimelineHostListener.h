#pragma once
// What the track container tells the pane that hosts it: scrolling, layout,
// selections, the Ctrl-wheel zoom requests and Tab focus moves, and what the timeline
// control adds: undo snapshots around its edits and the edits it made. Neutral defaults.
#include "model/TimeValues.h"

#include <cstdint>

#include <wx/string.h>

class TrackElement;
class TrackPaneBase;

class TimelineHostListener {
public:
    virtual ~TimelineHostListener() = default;
    // True while the host keeps the timeline's end as it is (a track's new content
    // end then changes neither the range nor the time selection).
    virtual bool KeepsContentEnd() { return false; }
    virtual void OnHorizontalScroll(int, int) {}
    virtual void OnVerticalScroll(int) {}
    virtual void OnTrackLayoutChanged() {}
    virtual void OnTrackSelection(TrackPaneBase*, TrackElement*) {}
    // The four Ctrl-wheel requests: Ctrl up or down, Ctrl+Shift down or up.
    virtual void OnCtrlWheelUp() {}
    virtual void OnCtrlWheelDown() {}
    virtual void OnCtrlShiftWheelDown() {}
    virtual void OnCtrlShiftWheelUp() {}
    virtual void MoveFocus(bool) {}
    // An edit of the model starts: an undo step described by the text is taken.
    virtual void TakeUndoSnapshot(const wxString&) {}
    virtual void OnEditFinished() {}
    // An element's item left the model or changed track.
    virtual void OnTimelineEdited() {}
    // The strip track refreshed its elements.
    virtual void OnStripRefreshed() {}
    virtual void OnModelChanged() {}
    // How long a picture put on a video track lasts: a registered picture on the main
    // video, and any other picture.
    static constexpr int64_t kDefaultPictureDuration = 5 * UnitsPerSecond;
    virtual int64_t GetRegisteredPictureDuration() { return kDefaultPictureDuration; }
    virtual int64_t GetPictureDuration() { return kDefaultPictureDuration; }
};
