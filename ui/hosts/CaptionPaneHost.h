#pragma once
// What the caption pane asks of the main window.
class ProductionSettings;
class ProjectDocument;

class CaptionPaneHost {
public:
    virtual ProductionSettings* GetSettings(ProductionSettings** out) = 0;
    virtual ProjectDocument* TouchDocument() = 0;
    virtual void OnCaptionPaneClosed() = 0;

protected:
    ~CaptionPaneHost() = default;
};
