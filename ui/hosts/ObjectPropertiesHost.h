#pragma once
// What the object properties pane asks of the main window.
#include <cstdint>

#include "ui/hosts/PreviewPositionHost.h"
#include "ui/hosts/UndoPointHost.h"

class ObjectPropertiesHost : public UndoPointHost, public PreviewPositionHost {
public:
    // The pane closed back to the item list; with commit, the pending step is kept.
    virtual void OnObjectPropertiesClosed(bool commit) = 0;
    // The edited item's placement changed: the preview shows it again.
    virtual void OnObjectPropertiesChanged() = 0;
    // A time selection shorter than this (100 ns units) counts as none.
    virtual int64_t GetMinimumSelection() = 0;

protected:
    ~ObjectPropertiesHost() = default;
};
