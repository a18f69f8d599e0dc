#pragma once
// What the region item pane asks of the main window.
#include "ui/hosts/SettingsHost.h"

class RegionItemHost : public SettingsHost {
public:
    virtual void OnRegionItemClosed() = 0;

protected:
    ~RegionItemHost() = default;
};
