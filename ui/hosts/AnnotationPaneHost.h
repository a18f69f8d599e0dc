#pragma once
// What the annotation pane asks of the main window.
#include <cstdint>

class ProductionSettings;

class AnnotationPaneHost {
public:
    virtual ProductionSettings* GetSettings(ProductionSettings** out) = 0;
    // The preview's position in 100-ns units; 0 without a preview.
    virtual int64_t GetPreviewPosition() = 0;
    virtual void OnAnnotationPaneClosed() = 0;

protected:
    ~AnnotationPaneHost() = default;
};
