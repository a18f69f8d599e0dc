#pragma once
// The main window's settings record, for every holder that reads or changes it.
class ProductionSettings;

class SettingsHost {
public:
    // Stores the settings' address in out (when given) and returns it.
    virtual ProductionSettings* GetSettings(ProductionSettings** out) = 0;

protected:
    ~SettingsHost() = default;
};
