#pragma once
// Item records and ids of a model.
#include "model/items/ItemMap.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

class ItemVisualProperties;
class TimelineItem;

class TimelineItemRecords {
public:
    virtual ~TimelineItemRecords() = default;
    virtual bool IsStreamLocked(int stream) const = 0;
    // The picture record of a stream-6 item, or null.
    virtual ItemVisualProperties* GetItemRecord(int id) const = 0;
    // Ids of the stream's items by start; equal starts by reference.
    virtual void ListItemIdsOfStream(int stream, std::vector<int>* out) const = 0;
    virtual const ItemMap& GetItemMap() const = 0;
    virtual void GetItemName(wxString* out, int id) const = 0;
    virtual int GetItemCount(int stream) const = 0;
    virtual int64_t GetStreamLength(int stream) const = 0;
    virtual bool FindItem(int id, TimelineItem** out) const = 0;
    virtual int FindItemAtTime(int stream, int64_t time) const = 0;
    virtual int FindItemAtOrEndingAt(int64_t time, int stream) const = 0;
};
