#pragma once
// Hears of the row edits an EditableRowList makes, so that the record behind the
// rows follows them.
#include <wx/string.h>

class RowListOwner {
public:
    virtual void OnRowInserted(int index) = 0;
    virtual void OnRowDeleted(int index) = 0;
    virtual void OnRowTextSet(int index, const wxString& text) = 0;
    virtual void OnRowsSwapped(int first, int second) = 0;
    virtual void OnRowChecksChanged() = 0;

protected:
    ~RowListOwner() = default;
};
