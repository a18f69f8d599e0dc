#pragma once
// Where the project document finds the project's production settings when it writes
// a project: the host of the timeline pane. Null settings: none to write.
class ProductionSettings;

class ProjectSettingsHost {
public:
    virtual ~ProjectSettingsHost() = default;
    virtual ProductionSettings* GetProjectSettings() = 0;
};
