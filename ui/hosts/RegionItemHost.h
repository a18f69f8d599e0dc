#pragma once
// What the region item pane asks of the main window. Every call comes on the UI
// thread: the pane's notification worker reports to the pane, which passes the item's
// id on.
#include <cstdint>

#include <wx/string.h>

#include "ui/hosts/SettingsHost.h"
#include "ui/hosts/UndoPointHost.h"

// The colours a new region item starts with; the last committed item's colours become
// the next ones.
struct RegionItemDefaults {
    uint32_t backColour = 0xFFFFFF; // 0x00BBGGRR
    uint32_t textColour = 0x000000;
};

class RegionItemHost : public SettingsHost, public UndoPointHost {
public:
    virtual void OnRegionItemClosed() = 0;
    // An edit ended, by commit or by cancelling an existing item; text names the item
    // when the edit was announced, and announced tells whether it was.
    virtual void OnRegionEditFinished(const wxString& text, bool announced) = 0;
    virtual void OnNewRegionItemCancelled() = 0;
    // The item changed: the preview shows it again.
    virtual void OnRegionItemChanged(int id) = 0;
    // The defaults record, or null when there is none.
    virtual RegionItemDefaults* GetRegionDefaults() = 0;

protected:
    ~RegionItemHost() = default;
};
