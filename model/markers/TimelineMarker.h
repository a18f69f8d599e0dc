#pragma once
// A marker of the renderer's marker list, owned by an item of the main video; its
// time is kept in the owner's media time (OwnedRecordTime.h).
#include "model/markers/OwnedRecordTime.h"

#include <cstdint>

#include <wx/string.h>

class TimelineItems;

class TimelineMarker {
public:
    virtual ~TimelineMarker() = default;

    // Whether the marker may be renamed by the user.
    virtual bool IsEditable() const { return locked == 0; }
    virtual void SetFlag(int value) { flag = value; }
    virtual int GetId() const { return id; }
    // The time on the timeline.
    virtual int64_t GetTime() const { return OwnedTimeToTimeline(host, ownerItemId, time); }
    void SetTime(int64_t timelineTime) { time = TimelineToOwnedTime(host, ownerItemId, timelineTime); }

    void SetName(const wxString& text) { name = text; }
    void SetNameIfAllowed(const wxString& text)
    {
        if (IsEditable())
            name = text;
    }

    int id = -1;
    int ownerItemId = -1;
    int64_t time = 0;      // stored: in the owner's media time
    int64_t savedTime = 0; // kept around a production
    int savedOwnerItemId = -1;
    int flag = 0;
    int locked = 0;
    // In a table of contents: whether the marker is listed, and its depth there.
    bool listed = true;
    int level = 0;
    wxString name;
    wxString description;
    TimelineItems* host = nullptr;
};
