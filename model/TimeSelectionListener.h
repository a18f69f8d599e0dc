#pragma once
// A view that follows the global time selection. Called synchronously on the UI
// thread, in registration order.
#include <cstdint>

class TimeSelectionListener {
public:
    virtual ~TimeSelectionListener() = default;
    // source: the tag of the caller that changed it (0 for the common case).
    virtual void OnSelectionChanged(int64_t start, int64_t end, int source) = 0;
    virtual void OnPositionChanged(int64_t position) = 0;
    // Writes a time the view knows and returns true, or returns false.
    virtual bool QueryTime(int64_t* time) = 0;
    virtual void OnModeChanged(int mode) = 0;
};
