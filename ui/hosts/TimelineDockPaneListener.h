#pragma once
// What the docked timeline pane asks of the main window beyond what its timeline
// pane asks: the storyboard's undo steps (a step that changed nothing is dropped),
// the transitions it applied, the files it does not place itself, a clip's menu and
// the length of a transition.
#include <optional>
#include <vector>

#include <wx/gdicmn.h>

#include "ui/hosts/TimelinePaneListener.h"

class TimelineDockPaneListener : public TimelinePaneListener {
public:
    // The pending step of TakeDescribedUndoSnapshot changed nothing: it is dropped.
    virtual void DiscardUndoStep() = 0;
    virtual void OnTransitionApplied(const wxString& typeName) = 0;
    // Files dropped on the storyboard that it does not place (a project, unknown files).
    virtual bool OnFilesDropped(const std::vector<wxString>& paths) = 0;
    // The menu of the main-video clip itemId at a screen point.
    virtual void OnClipContextMenu(int itemId, const wxPoint& screenPoint) = 0;
    // A transition's new length in seconds; none when the user cancelled.
    virtual std::optional<double> AskTransitionSeconds(double seconds) = 0;

protected:
    ~TimelineDockPaneListener() = default;
};
