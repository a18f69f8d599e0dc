#pragma once
// The timeline pane as the analyzer sees it: shows each new region item and the
// region track. The main window hands it in; the analyzer works without one.
class AnalysisTimelineView {
public:
    virtual ~AnalysisTimelineView() = default;
    virtual void AddRegionItem(int itemId) = 0;
    virtual void RedrawTimeline() = 0;
    // Shows the region track when it is hidden.
    virtual void ShowRegionTrack() = 0;
};
