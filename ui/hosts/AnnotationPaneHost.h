#pragma once
// What the annotation pane asks of the main window.
#include "ui/hosts/SettingsHost.h"
#include "ui/hosts/PreviewPositionHost.h"

class AnnotationPaneHost : public SettingsHost, public PreviewPositionHost {
public:
    virtual void OnAnnotationPaneClosed() = 0;

protected:
    ~AnnotationPaneHost() = default;
};
