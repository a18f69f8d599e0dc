#pragma once
// What the caption pane asks of the main window.
#include <cstdint>

#include <wx/gdicmn.h>

#include "ui/hosts/SettingsHost.h"

class ProjectDocument;

class CaptionPaneHost : public SettingsHost {
public:
    virtual ProjectDocument* TouchDocument() = 0;
    virtual void OnCaptionPaneClosed() = 0;
    // The preview's transport, for timing captions while it plays.
    virtual void StopPlayback() = 0;
    virtual void PausePlayback() = 0;
    virtual void PlayFrom(int64_t time) = 0;
    // The captions changed: the preview shows them again and the project counts as changed.
    virtual void OnCaptionsChanged() = 0;
    // Whether the preview draws the captions while they are edited (a setting of the
    // window, not of the project); setting it shows the preview again.
    virtual bool IsCaptionPreviewOn() const = 0;
    virtual void SetCaptionPreviewOn(bool on) = 0;
    // The caption menu for caption index (or for the pane's empty space when onItem is false).
    virtual void ShowCaptionMenu(int captionIndex, const wxPoint& screenPoint, bool onItem) = 0;

protected:
    ~CaptionPaneHost() = default;
};
