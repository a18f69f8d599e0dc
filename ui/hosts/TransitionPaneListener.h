#pragma once
// What the transition gallery pane tells the main window. Transitions are named by
// their stored name; an empty name means none is selected.
#include <wx/string.h>

class TransitionPaneListener {
public:
    virtual void OnTransitionSelected(const wxString& name) = 0;
    // Apply the transition to the timeline.
    virtual void OnTransitionActivated(const wxString& name) = 0;
    virtual void OnCtrlEnterCommand() = 0;
    virtual void OnTransitionContextMenu(int screenX, int screenY, const wxString& name) = 0;

protected:
    ~TransitionPaneListener() = default;
};
