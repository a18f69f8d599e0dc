#pragma once
// The items of a model frozen for a renderer update that runs later: one immutable
// record per item, without its media object. Successive snapshots share the records
// of the items that did not change between them, so a reflow after an edit copies
// only the items the edit touched. Records and the table of them are never changed
// once made, so a snapshot may be read and dropped on any thread.
#include <cstddef>
#include <memory>
#include <vector>

#include "model/items/SlotIterator.h"

class ItemMap;
class TimelineItem;

class ItemSnapshot {
public:
    // What a walk yields, as for an ItemMap: for (const auto& [id, item] : snapshot).
    struct Entry {
        int first;
        const TimelineItem* second;
    };
    using Record = std::shared_ptr<const TimelineItem>;
    using const_iterator = SlotIterator<Record, Entry>;

    // An empty snapshot.
    ItemSnapshot();
    // The items as they are now; an item that matches its record in earlier (media
    // apart) shares that record instead of being copied.
    static ItemSnapshot Take(const ItemMap& items, const ItemSnapshot& earlier);

    const_iterator begin() const { return {m_records.get(), 0}; }
    const_iterator end() const { return {m_records.get(), m_records->size()}; }
    // The record of id, or null.
    const Record* Find(int id) const;

private:
    std::shared_ptr<const std::vector<Record>> m_records;
};
