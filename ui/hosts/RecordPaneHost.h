#pragma once
// What the recording pane asks of the main window.
#include "ui/hosts/PreviewPositionHost.h"
#include "ui/hosts/TrackToolModeHost.h"

class RecordPaneHost : public PreviewPositionHost, public TrackToolModeHost {
public:
    virtual void OnRecordPaneClosed() = 0;
    // While the pane records, the selection does not move the preview.
    virtual void OnRecordingStarted() = 0;
    virtual void OnRecordingEnded() = 0;

protected:
    ~RecordPaneHost() = default;
};
