#pragma once
// What both recording panes ask of the main window: the preview that plays while
// they record, and the start and end of a recording.
#include <cstdint>

#include "ui/hosts/PreviewPositionHost.h"
#include "ui/hosts/TrackToolModeHost.h"

class RecordingHost : public PreviewPositionHost, public TrackToolModeHost {
public:
    // Starts the preview of the project at time.
    virtual void PlayPreviewFrom(int64_t time) = 0;
    // Starts or pauses the preview.
    virtual void TogglePreviewPlayback() = 0;
    // A selection shorter than this counts as none.
    virtual int64_t GetMinimumSelection() = 0;
    // While the pane records, the selection does not move the preview.
    virtual void OnRecordingStarted() = 0;
    // Stops the preview and opens the undo step that the placed recording ends.
    virtual void OnRecordingEnded() = 0;
    // The recording ran on for length while the project was paused at start: the
    // project opens that time there (inside the recording's undo step), so what was
    // recorded after the pause stays in step with it; refresh reflows the timeline.
    virtual void ApplyPauseEdit(int64_t start, int64_t length, int stream, bool refresh) = 0;

protected:
    ~RecordingHost() = default;
};
