#pragma once
// What the region item pane asks of the main window.
class ProductionSettings;

class RegionItemHost {
public:
    virtual ProductionSettings* GetSettings(ProductionSettings** out) = 0;
    virtual void OnRegionItemClosed() = 0;

protected:
    ~RegionItemHost() = default;
};
