#pragma once
// What the task editors (task panels B, C and D) ask of the main window.
#include <cstdint>

#include <wx/string.h>

class TaskEditorHost {
public:
    virtual void RecordUndoPoint(const wxString& name) = 0;
    virtual int64_t GetPreviewPosition() = 0;
    // The editor of entry closed: back to the first task panel.
    virtual void OnEditorClosed(int entry) = 0;

protected:
    ~TaskEditorHost() = default;
};
