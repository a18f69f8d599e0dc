/*
 * Freezes an item map into a table of shared records indexed by id. Take compares each item with
 * its record in the earlier snapshot, shares that record on a match and copies the item otherwise.
 */
#include "model/items/ItemSnapshot.h"

#include "model/items/ItemMap.h"
#include "model/items/TimelineItem.h"

namespace {

const std::shared_ptr<const std::vector<ItemSnapshot::Record>>& NoRecords()
{
    // A default snapshot points at this shared empty table rather than at null, so walking it or
    // calling Find works.
    static const auto none = std::make_shared<const std::vector<ItemSnapshot::Record>>();
    return none;
}

} // namespace

ItemSnapshot::ItemSnapshot() : m_records(NoRecords()) {}

ItemSnapshot ItemSnapshot::Take(const ItemMap& items, const ItemSnapshot& earlier)
{
    auto records = std::make_shared<std::vector<Record>>();
    for (const auto& [id, item] : items) {
        const auto slot = static_cast<size_t>(id);
        // Ids arrive in ascending order, so the table ends at the highest one; gaps stay null.
        if (records->size() <= slot)
            records->resize(slot + 1);
        const Record* kept = earlier.Find(id);
        if (kept && (*kept)->MatchesIgnoringMedia(*item)) {
            (*records)[slot] = *kept;
            continue;
        }
        // The renderer update never reads the media object, and a record holding it
        // would keep released media alive.
        auto copy = std::make_shared<TimelineItem>(*item);
        copy->media.reset();
        (*records)[slot] = std::move(copy);
    }
    ItemSnapshot snapshot;
    snapshot.m_records = std::move(records);
    return snapshot;
}

const ItemSnapshot::Record* ItemSnapshot::Find(int id) const
{
    if (id < 0 || static_cast<size_t>(id) >= m_records->size() || !(*m_records)[static_cast<size_t>(id)])
        return nullptr;
    return &(*m_records)[static_cast<size_t>(id)];
}
