#pragma once
// What the transition gallery tells the pane that hosts it. Transitions are named by
// their stored name; an empty name means none.
#include <wx/string.h>

class TransitionGalleryListener {
public:
    virtual void OnTransitionSelected(const wxString& name) = 0;
    virtual void OnTransitionActivated(const wxString& name) = 0;
    virtual void OnTransitionContextMenu(int screenX, int screenY, const wxString& name) = 0;

protected:
    ~TransitionGalleryListener() = default;
};
