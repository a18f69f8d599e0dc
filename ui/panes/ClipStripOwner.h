#pragma once
// What the storyboard strip asks of the pane that holds it: the lengths new clips and
// transitions get, undo steps around its edits, the streams an edit of the main video
// moves with it, and reports of its selection, edits, focus and drops.
#include <cstdint>
#include <optional>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

class ClipStripOwner {
public:
    // How long a still picture and a catalogued recording last as new clips, and a new
    // transition.
    virtual int64_t GetPictureClipLength() = 0;
    virtual int64_t GetCataloguedClipLength() = 0;
    virtual int64_t GetTransitionLength() = 0;

    // A clip cell was selected (index, its media file) or a transition cell that holds
    // a transition.
    virtual void OnItemSelected(int index, const wxString& path) = 0;
    virtual void OnGapSelected(int gapIndex) = 0;
    // The project changed through the strip: a drop, a transition edit, a move or a
    // deletion.
    virtual void OnStripChanged() = 0;
    virtual void OnClipMoved(int from, int to) = 0;
    virtual void OnClipDeleted(int index) = 0;
    virtual void OnStripFocused() = 0;
    virtual void OnStripFocusLost() = 0;
    // An edit of the project begins; EndUndoStep keeps it as one undo step (keep) or
    // drops it, so a refused edit leaves no empty step.
    virtual void BeginUndoStep(const wxString& label) = 0;
    virtual void EndUndoStep(bool keep) = 0;
    virtual void OnAudioAdded(int64_t timeMs) = 0;
    // The main video was empty before a drop and is not any more.
    virtual void OnStripMainVideoFilled() = 0;
    virtual void OnTransitionApplied(const wxString& typeName) = 0;
    // Files the strip does not place itself: recordings go onto the timeline, which is
    // shown for them (timeline), anything else to the window.
    virtual bool OnForeignDrop(const std::vector<wxString>& paths, bool timeline) = 0;
    // Asks for a transition's length in seconds; none when the user cancelled.
    virtual std::optional<double> AskTransitionSeconds(double seconds) = 0;
    // The menu of the clip at index, at a screen point.
    virtual void OnClipContextMenu(int index, const wxPoint& screenPoint) = 0;
    // The streams that move with an edit of the main video.
    virtual std::vector<int> CollectEnabledStreams() = 0;

protected:
    ~ClipStripOwner() = default;
};
