#pragma once
// One undo step of the whole project, for every holder that edits it.
#include <wx/string.h>

class UndoPointHost {
public:
    // Stores the project as it is now as one undo step named name.
    virtual void RecordUndoPoint(const wxString& name) = 0;

protected:
    ~UndoPointHost() = default;
};
