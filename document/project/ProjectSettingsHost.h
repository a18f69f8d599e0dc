#pragma once
// Where the project document finds the project's production settings when it writes
// a project: the host of the timeline pane. Null settings: none to write. The host
// also keeps the timeline's track layout (which rows and header groups show, the pair
// links) with the project, so that a reopened project shows the rows it showed.
class MarkupDocument;
class ProductionSettings;

class ProjectSettingsHost {
public:
    virtual ~ProjectSettingsHost() = default;
    virtual ProductionSettings* GetProjectSettings() = 0;
    // Writes the timeline's layout into out; false when the host has no timeline.
    virtual bool SavePaneLayout(MarkupDocument* /*out*/) { return false; }
    virtual void RestorePaneLayout(const MarkupDocument& /*layout*/) {}
};
