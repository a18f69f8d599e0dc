#pragma once
// What the main window needs of the timeline in its dock: which tracks take edits,
// the track tool mode, whether the timeline may be edited while a pane works on it,
// its header groups and the view state an undo step keeps. The dock itself switches
// between the timeline and the storyboard.
#include <cstdint>
#include <vector>

#include <wx/string.h>

class MarkupDocument;
class ProjectDocument;

class TimelineDock {
public:
    virtual void SetAllTracksActive(bool active) = 0;
    virtual void SetTrackActive(int track, bool active) = 0;
    virtual void SetTrackVisible(int track, bool visible) = 0;
    virtual void SetToolMode(bool on) = 0;
    // Lets the track container take the next layout as the current one.
    virtual void MarkTracksChanged() = 0;
    // False while a pane that edits timeline content is open.
    virtual void SetEditAllowed(bool allowed) = 0;
    // The id of the item selected in the timeline view (the first track in track
    // order that has one); -1 when none.
    virtual int GetSelectedItemId() const = 0;
    // Whether header group n shows its tracks.
    virtual bool IsGroupOpen(int group) const = 0;
    virtual void SetDocument(ProjectDocument* document) = 0;
    virtual int64_t GetVisibleSpan() const = 0;
    virtual int64_t GetScrollPosition() const = 0;
    virtual void SaveLayout(MarkupDocument* out) const = 0;
    virtual void Redraw() = 0;
    // Sets the link state of a track pair on the timeline (which 0: the main video
    // and its audio, 1: the second video and its audio).
    virtual void ApplyBulkEdit(int which, int state) = 0;
    // The main window's height changed by dy: the docked bar keeps within its limits.
    virtual void AdaptBarToHeightChange(int dy) = 0;
    // A new, empty object lane above the others.
    virtual void AddObjectLane() = 0;
    // Whether a lane holds no object (the last lane never counts); with apply every
    // such lane is removed.
    virtual bool RemoveEmptyObjectLanes(bool apply) = 0;
    // Places the file at time on the track mode names (0 main video, 1 its sound, 2
    // sound, 5 second video, 6 its sound, 9 extra sound) as one undo step; false when
    // nothing went in.
    virtual bool PlaceFile(const wxString& path, int64_t time, int mode) = 0;
    // Inserts the files one after another at the selection (trackId 10: each by its
    // kind), a video's sound going with it when withAudio; the earliest point a file
    // went in at, never past the time the selection's listeners report.
    virtual int64_t InsertMediaFiles(const std::vector<wxString>& files, int trackId, bool withAudio) = 0;

protected:
    ~TimelineDock() = default;
};
