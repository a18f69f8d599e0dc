#pragma once
// What the track container tells the pane that hosts it: scrolling, layout,
// selections, the Ctrl-wheel zoom requests and Tab focus moves. Neutral defaults.

class TrackElement;
class TrackPaneBase;

class TimelineHostListener {
public:
    virtual ~TimelineHostListener() = default;
    virtual void OnHorizontalScroll(int, int) {}
    virtual void OnVerticalScroll(int) {}
    virtual void OnTrackLayoutChanged() {}
    virtual void OnTrackSelection(TrackPaneBase*, TrackElement*) {}
    // The four Ctrl-wheel requests: Ctrl up or down, Ctrl+Shift down or up.
    virtual void OnCtrlWheelUp() {}
    virtual void OnCtrlWheelDown() {}
    virtual void OnCtrlShiftWheelDown() {}
    virtual void OnCtrlShiftWheelUp() {}
    virtual void MoveFocus(bool) {}
};
