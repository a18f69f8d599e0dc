#pragma once
// What the item list pane asks of the main window.
#include "ui/hosts/PreviewPositionHost.h"
#include "ui/hosts/UndoPointHost.h"

class ItemListHost : public UndoPointHost, public PreviewPositionHost {
public:
    virtual void OnItemListClosed() = 0;

protected:
    ~ItemListHost() = default;
};
