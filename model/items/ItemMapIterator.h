#pragma once
// A walk over all items of a model, in ascending id order:
//     for (ItemMapIterator it(map); it.IsValid(); it.Next()) use(it.Key(), it.Item());
#include "model/timeline/TimelineItemRecords.h"

class ItemMapIterator {
public:
    ItemMapIterator() = default;
    explicit ItemMapIterator(const ItemMap& map) { Begin(map); }

    void Begin(const ItemMap& map);
    void Next();
    bool IsValid() const { return m_map && m_position != m_map->end(); }
    int Key() const { return (*m_position).first; }
    TimelineItem* Item() const { return (*m_position).second; }

private:
    const ItemMap* m_map = nullptr;
    ItemMap::const_iterator m_position{nullptr, 0};
};
