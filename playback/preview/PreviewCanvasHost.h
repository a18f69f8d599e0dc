#pragma once
// What the preview canvas asks of its owner, the main frame. The canvas keeps a
// pointer that may be null; every call is then skipped unless the canvas says
// otherwise. UI thread only.
#include <cstdint>
#include <vector>

#include "playback/preview/PreviewDropData.h"

class PreviewCanvasHost {
public:
    virtual ~PreviewCanvasHost() = default;

    // After every mode change; true exactly when the project preview is shown.
    virtual void OnPreviewModeChanged(bool projectPreviewShown) = 0;
    // The project may be played with its play range.
    virtual bool IsProjectReady() = 0;
    // Start and end of the range project playback runs to.
    virtual void GetPlayRange(int64_t range[2]) = 0;
    virtual int64_t GetProjectDuration() = 0;
    // How far from the position the boundary search of jump back and forward starts.
    virtual int64_t GetBoundaryStepOffset() = 0;
    // The user dragged the position slider while the project preview is current.
    virtual void OnSliderSeek(int64_t t) = 0;
    virtual void OnStopped() = 0;
    // Only when the source reported that playback started.
    virtual void OnPlaybackStarted() = 0;
    virtual void OnPaused() = 0;
    virtual void OnCanvasDestroyed() = 0;
    // Project playback stopped at these list entries (their times).
    virtual void OnStopEntriesReached(const std::vector<int64_t>& entries) = 0;
    // Project playback runs only to the next entry of the model's entry list.
    virtual bool StopsAtListEntries() = 0;
    // The fixed frame rate of the project's settings (frames per second); 0 when the
    // rate is automatic or there are no settings.
    virtual int GetFixedFrameRate() = 0;
    // A navigation command may move only the selection end.
    virtual bool CanExtendSelection() = 0;
    // Drags and drops the canvas does not take itself.
    virtual DropEffect OnDragOver(const PreviewDropData& data) = 0;
    virtual bool OnDrop(const PreviewDropData& data) = 0;
};
