/*
 * Owns region items in a map keyed by their ids and hands out raw pointers that die with their
 * entry. The next id only grows as items are added, and RemoveItem leaves it alone, so a removed
 * id is not offered again before Clear.
 */
#include "model/overlays/RegionItemCollection.h"

#include "model/timeline/TimelineRendererAccess.h"

bool RegionItemCollection::AddItem(std::unique_ptr<RegionItem> item)
{
    if (!item || item->id < 0 || m_items.contains(item->id))
        return false;
    // Read before the move empties the pointer.
    const int id = item->id;
    m_items.emplace(id, std::move(item));
    if (id >= m_nextId)
        m_nextId = id + 1;
    return true;
}

void RegionItemCollection::RemoveItem(int id)
{
    m_items.erase(id);
}

bool RegionItemCollection::FindItem(int id, RegionItem** out) const
{
    const auto found = m_items.find(id);
    *out = found == m_items.end() ? nullptr : found->second.get();
    return *out != nullptr;
}

void RegionItemCollection::GetFrameSize(int* width, int* height) const
{
    *width = 0;
    *height = 0;
    if (m_frameSource)
        m_frameSource->GetFrameSize(width, height);
    // One unusable side voids both, so 1920 by 0 is reported as 0 by 0.
    if (*width <= 0 || *height <= 0)
        *width = *height = 0;
}

void RegionItemCollection::Clear()
{
    m_items.clear();
    m_nextId = 0;
}

void RegionItemCollection::TakeItemsFrom(RegionItemCollection& other)
{
    m_items = std::move(other.m_items);
    m_nextId = other.m_nextId;
    other.Clear();
}
