#pragma once
// All items of a model by id. Ids are handed out densely from 0 and never reused, so
// the map is a vector of slots indexed by id (an empty slot for a removed item):
// lookups are one index, and walks visit ascending ids over contiguous memory
// instead of chasing tree nodes, which keeps whole-model queries linear in practice.
#include <cstddef>
#include <memory>
#include <vector>

#include "model/items/SlotIterator.h"

class TimelineItem;

class ItemMap {
public:
    // What a walk yields: for (const auto& [id, item] : map).
    struct Entry {
        int first;
        TimelineItem* second;
    };

    using const_iterator = SlotIterator<std::unique_ptr<TimelineItem>, Entry>;

    ItemMap();
    ~ItemMap();
    ItemMap(ItemMap&& other) noexcept;
    ItemMap& operator=(ItemMap&& other) noexcept;

    const_iterator begin() const { return {&m_slots, 0}; }
    const_iterator end() const { return {&m_slots, m_slots.size()}; }
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

    // The item of id, or null.
    TimelineItem* Find(int id) const;
    // Stores item under id, replacing what was there.
    void Insert(int id, std::unique_ptr<TimelineItem> item);
    // Takes the item of id out; null when there is none.
    std::unique_ptr<TimelineItem> Take(int id);
    void Clear();

    template <typename Predicate>
    void EraseIf(Predicate predicate)
    {
        for (auto& slot : m_slots) {
            if (slot && predicate(*slot)) {
                slot.reset();
                --m_count;
            }
        }
    }

private:
    std::vector<std::unique_ptr<TimelineItem>> m_slots;
    size_t m_count = 0;
};
