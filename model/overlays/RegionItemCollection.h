#pragma once
// The project's region items, by ascending id. Used on the UI thread only; a worker
// that reports a change names the item by its id and the UI thread looks it up here.
#include <map>
#include <memory>

#include "model/overlays/RegionItem.h"

class TimelineRendererAccess;

class RegionItemCollection {
public:
    using ItemMap = std::map<int, std::unique_ptr<RegionItem>>;

    // frameSource gives the project's frame size; it outlives the collection.
    explicit RegionItemCollection(const TimelineRendererAccess* frameSource) : m_frameSource(frameSource) {}

    // The region view in which an item is being edited (opaque here); null when none.
    void SetEditView(const void* view) { m_editView = view; }
    const void* GetEditView() const { return m_editView; }
    void SetEditing(bool editing) { m_editing = editing; }
    bool IsEditing() const { return m_editing; }

    // A new empty record; the caller owns it until it is added.
    std::unique_ptr<RegionItem> CreateItem() const { return std::make_unique<RegionItem>(); }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Takes the record under its own id; false (record dropped) when the id is negative
    // or already held. Later new ids start above it.
    bool AddItem(std::unique_ptr<RegionItem> item);
    void RemoveItem(int id);
    bool FindItem(int id, RegionItem** out) const;
    int NewItemId() const { return m_nextId; }
    // Numbers taken by items that are not counted (none in this program).
    int GetReservedCount() const { return 0; }
    // The project's frame size; 0 by 0 without a frame.
    void GetFrameSize(int* width, int* height) const;

    const ItemMap& Items() const { return m_items; }
    void Clear();
    // Replaces this collection's items by other's, which is left empty.
    void TakeItemsFrom(RegionItemCollection& other);

private:
    const TimelineRendererAccess* m_frameSource;
    const void* m_editView = nullptr;
    bool m_editing = false;
    ItemMap m_items;
    int m_nextId = 0;
};
