#pragma once
// A marker of the renderer's marker list, owned by an item.
#include <cstdint>

#include <wx/string.h>

class TimelineMarker {
public:
    virtual ~TimelineMarker() = default;

    // Whether the marker may be renamed by the user.
    virtual bool IsEditable() const { return locked == 0; }
    virtual void SetFlag(int value) { flag = value; }
    virtual int GetId() const { return id; }
    virtual int64_t GetTime() const { return time; }

    void SetName(const wxString& text) { name = text; }
    void SetNameIfAllowed(const wxString& text)
    {
        if (IsEditable())
            name = text;
    }

    int id = -1;
    int ownerItemId = -1;
    int64_t time = 0;
    int flag = 0;
    int locked = 0;
    wxString name;
    wxString description;
};
