#pragma once
// What the timeline pane asks of the main window: undo steps around its edits, change
// and focus notices, and the values its edits take from the settings.
#include <array>
#include <cstdint>

#include <wx/string.h>

class TimelinePaneListener {
public:
    // An edit of the model starts: the project as it is now becomes a pending undo
    // step named description; OnEditFinished keeps it.
    virtual void TakeDescribedUndoSnapshot(const wxString& description) = 0;
    virtual void OnEditFinished() = 0;
    virtual void OnModelChanged() = 0;
    virtual void OnTimelineFocused() = 0;
    virtual void OnTimelineFocusLost() = 0;
    // The selection became a point the user chose (the end of an inserted item).
    virtual void OnSelectionPointChosen(int64_t time) = 0;
    // Media were dropped on the timeline; mainVideoFilled: the main video was empty before.
    virtual void OnMediaDropped(bool mainVideoFilled) = 0;
    // The length a newly laid transition gets.
    virtual int64_t GetDefaultTransitionLength() = 0;
    // The user's five snapping switches for drags on the ruler, in their order.
    virtual std::array<bool, 5> GetSnapSwitches() = 0;

protected:
    ~TimelinePaneListener() = default;
};
