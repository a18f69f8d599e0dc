#pragma once
// What the first task panel asks of the main window.
#include <cstdint>

#include <wx/string.h>

class TaskPanelAHost {
public:
    virtual void RecordUndoPoint(const wxString& name) = 0;
    virtual int64_t GetPreviewPosition() = 0;
    virtual void OnTaskPanelClosed() = 0;

protected:
    ~TaskPanelAHost() = default;
};
