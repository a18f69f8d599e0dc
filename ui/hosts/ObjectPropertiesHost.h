#pragma once
// What the object properties pane asks of the main window.
#include <cstdint>

#include <wx/string.h>

class ObjectPropertiesHost {
public:
    virtual void RecordUndoPoint(const wxString& name) = 0;
    virtual int64_t GetPreviewPosition() = 0;
    // The pane closed back to the item list; with commit, the pending step is kept.
    virtual void OnObjectPropertiesClosed(bool commit) = 0;

protected:
    ~ObjectPropertiesHost() = default;
};
