#pragma once
// Walks a table of item slots indexed by id, skipping the empty ones, and yields
// (id, item) entries: for (const auto& [id, item] : table).
#include <cstddef>
#include <iterator>
#include <vector>

template <typename Slot, typename Entry>
class SlotIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Entry;
    using Slots = std::vector<Slot>;

    SlotIterator(const Slots* slots, size_t index) : m_slots(slots), m_index(index) { SkipEmpty(); }
    Entry operator*() const { return {static_cast<int>(m_index), (*m_slots)[m_index].get()}; }
    SlotIterator& operator++()
    {
        ++m_index;
        SkipEmpty();
        return *this;
    }
    bool operator==(const SlotIterator& other) const { return m_index == other.m_index; }

private:
    void SkipEmpty()
    {
        while (m_slots && m_index < m_slots->size() && !(*m_slots)[m_index])
            ++m_index;
    }
    const Slots* m_slots;
    size_t m_index;
};
