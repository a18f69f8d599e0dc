#pragma once
// What the overlay editor asks of the main window.
#include "ui/hosts/SettingsHost.h"
#include "ui/hosts/UndoPointHost.h"

class OverlayEditorHost : public SettingsHost, public UndoPointHost {
public:
    // The editor closed; with commit, the pending undo step is kept.
    virtual void OnOverlayEditorClosed(bool commit) = 0;

protected:
    ~OverlayEditorHost() = default;
};
