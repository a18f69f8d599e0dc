#pragma once
// What the annotation pane (the editor of the zoom regions, the timeline's stream-3
// items) asks of the main window.
#include "ui/hosts/SettingsHost.h"
#include "ui/hosts/PreviewPositionHost.h"

class AnnotationPaneHost : public SettingsHost, public PreviewPositionHost {
public:
    // A zoom region at the play position: the one standing there, or a new one (an
    // undo step) that the pane then shows.
    virtual void AddAtPosition() = 0;
    // The pane edits zoom region id: the play position goes to it and the pane shows
    // it. 0, or the model's error for an unknown id.
    virtual int SelectItem(int id) = 0;
    virtual void OnAnnotationPaneClosed() = 0;

protected:
    ~AnnotationPaneHost() = default;
};
