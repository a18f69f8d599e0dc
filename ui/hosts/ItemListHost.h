#pragma once
// What the item list pane asks of the main window.
#include <cstdint>

#include <wx/string.h>

class ItemListHost {
public:
    virtual void RecordUndoPoint(const wxString& name) = 0;
    virtual int64_t GetPreviewPosition() = 0;
    virtual void OnItemListClosed() = 0;

protected:
    ~ItemListHost() = default;
};
