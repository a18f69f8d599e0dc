#pragma once
// The timeline's track tool mode, for the panes that record or change items.
class TrackToolModeHost {
public:
    virtual void SetTrackToolMode(bool on) = 0;

protected:
    ~TrackToolModeHost() = default;
};
