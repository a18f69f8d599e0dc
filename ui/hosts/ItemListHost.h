#pragma once
// What the item list pane asks of the main window.
#include "ui/hosts/PreviewPositionHost.h"
#include "ui/hosts/UndoPointHost.h"

class ItemListHost : public UndoPointHost, public PreviewPositionHost {
public:
    virtual void OnItemListClosed() = 0;
    // The user selected a row (the item's id), or the selection became empty (-1).
    virtual void OnListedItemSelected(int id) = 0;
    // Opens the item for editing (its placement in the object properties pane).
    virtual void OpenListedItem(int id) = 0;
    // Deletes the item from the project; refresh is false inside a delete-all, which
    // announces itself first with BeginDeleteAll and ends with EndDeleteAll: the items
    // of a delete-all go in one undo step.
    virtual void DeleteListedItem(int id, bool refresh) = 0;
    virtual void BeginDeleteAll() = 0;
    virtual void EndDeleteAll() = 0;

protected:
    ~ItemListHost() = default;
};
