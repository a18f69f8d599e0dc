#pragma once
// What the recording pane asks of the main window.
#include <cstdint>

class RecordPaneHost {
public:
    virtual int64_t GetPreviewPosition() = 0;
    // Turns the timeline's track tool mode on or off.
    virtual void SetTrackToolMode(bool on) = 0;
    virtual void OnRecordPaneClosed() = 0;
    // While the pane records, the selection does not move the preview.
    virtual void OnRecordingStarted() = 0;
    virtual void OnRecordingEnded() = 0;

protected:
    ~RecordPaneHost() = default;
};
