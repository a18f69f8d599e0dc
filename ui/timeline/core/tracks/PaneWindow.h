#pragma once
// What a track pane's logic needs of the window that shows it. A pane without a
// window (in tests and benchmarks) works on its own client size and skips these.
#include "ui/timeline/core/tracks/TrackGeometry.h"

class PaneWindow {
public:
    virtual ~PaneWindow() = default;
    virtual void InvalidatePaneRect(const TrackRect& rect, bool erase) = 0;
    virtual void TakeFocus() = 0;
    virtual void SetPointerCapture(bool capture) = 0;
    virtual void Beep() = 0;
    // Starts the 50 ms timer that keeps a lagging left-edge trim going.
    virtual void StartTrimTimer() = 0;
    virtual TrackPoint ClientToScreen(TrackPoint point) const = 0;
    virtual TrackPoint ScreenToClient(TrackPoint point) const = 0;
    virtual bool IsPaneVisible() const = 0;
};
