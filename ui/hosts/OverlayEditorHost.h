#pragma once
// What the overlay editor asks of the main window.
#include <wx/string.h>

class ProductionSettings;

class OverlayEditorHost {
public:
    virtual ProductionSettings* GetSettings(ProductionSettings** out) = 0;
    virtual void RecordUndoPoint(const wxString& name) = 0;
    // The editor closed; with commit, the pending undo step is kept.
    virtual void OnOverlayEditorClosed(bool commit) = 0;

protected:
    ~OverlayEditorHost() = default;
};
