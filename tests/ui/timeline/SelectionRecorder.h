#pragma once
// A test listener of the global time selection.
#include "model/TimeSelectionModel.h"

#include <cstdint>
#include <vector>

// Records every change of the global time selection.
class SelectionRecorder : public TimeSelectionListener {
public:
    struct Change {
        int64_t start;
        int64_t end;
        int source;
        bool operator==(const Change&) const = default;
    };
    SelectionRecorder() { g_timeSelection.AddListener(this); }
    ~SelectionRecorder() override { g_timeSelection.RemoveListener(this); }
    void OnSelectionChanged(int64_t start, int64_t end, int source) override { changes.push_back({start, end, source}); }
    void OnPositionChanged(int64_t) override {}
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int) override {}

    std::vector<Change> changes;
};
