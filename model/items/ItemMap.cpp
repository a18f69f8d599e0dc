/*
 * Keeps each item in the slot of its id, with a count of filled slots that Insert, Take, Clear and
 * the moves adjust together with the slots.
 */
#include "model/items/ItemMap.h"

#include "model/items/TimelineItem.h"

// Defined here, where TimelineItem is complete, because destroying the slots deletes the items.
ItemMap::ItemMap() = default;
ItemMap::~ItemMap() = default;

ItemMap::ItemMap(ItemMap&& other) noexcept : m_slots(std::move(other.m_slots)), m_count(other.m_count)
{
    other.m_slots.clear();
    other.m_count = 0;
}

ItemMap& ItemMap::operator=(ItemMap&& other) noexcept
{
    if (this != &other) {
        m_slots = std::move(other.m_slots);
        m_count = other.m_count;
        other.m_slots.clear();
        other.m_count = 0;
    }
    return *this;
}

TimelineItem* ItemMap::Find(int id) const
{
    if (id < 0 || static_cast<size_t>(id) >= m_slots.size())
        return nullptr;
    return m_slots[static_cast<size_t>(id)].get();
}

void ItemMap::Insert(int id, std::unique_ptr<TimelineItem> item)
{
    if (id < 0)
        return;
    const size_t index = static_cast<size_t>(id);
    if (index >= m_slots.size())
        m_slots.resize(index + 1);
    // Replacing a filled slot first uncounts the old item, so storing null over it lowers the size
    // by one.
    if (m_slots[index])
        --m_count;
    m_slots[index] = std::move(item);
    if (m_slots[index])
        ++m_count;
}

std::unique_ptr<TimelineItem> ItemMap::Take(int id)
{
    if (!Find(id))
        return nullptr;
    --m_count;
    return std::move(m_slots[static_cast<size_t>(id)]);
}

void ItemMap::Clear()
{
    m_slots.clear();
    m_count = 0;
}
