#pragma once
// What the caption pane asks of the main window.
#include "ui/hosts/SettingsHost.h"

class ProjectDocument;

class CaptionPaneHost : public SettingsHost {
public:
    virtual ProjectDocument* TouchDocument() = 0;
    virtual void OnCaptionPaneClosed() = 0;

protected:
    ~CaptionPaneHost() = default;
};
