#pragma once
// Owned per-item objects (pictures, descriptions) kept in step with the items of a
// list: a slot is inserted and removed with its item, so the objects of the items
// that follow move with them.
#include <memory>
#include <vector>

template <typename T>
class ItemSlots {
public:
    void Insert(int index)
    {
        if (index >= 0 && index <= Count())
            m_slots.insert(m_slots.begin() + index, nullptr);
    }
    void Remove(int index)
    {
        if (index >= 0 && index < Count())
            m_slots.erase(m_slots.begin() + index);
    }
    // Stores value for index, growing the slots as needed.
    void Set(int index, std::unique_ptr<T> value)
    {
        if (index < 0)
            return;
        if (index >= Count())
            m_slots.resize(static_cast<size_t>(index) + 1);
        m_slots[static_cast<size_t>(index)] = std::move(value);
    }
    const T* Get(int index) const
    {
        return index >= 0 && index < Count() ? m_slots[static_cast<size_t>(index)].get() : nullptr;
    }
    void Clear() { m_slots.clear(); }
    int Count() const { return static_cast<int>(m_slots.size()); }

private:
    std::vector<std::unique_ptr<T>> m_slots;
};
