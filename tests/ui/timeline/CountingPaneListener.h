#pragma once
// A main window for timeline pane tests: counts the undo steps the pane opens and
// closes, answers with its snapping switches and keeps the media notice switch.
#include <array>

#include "model/TimeValues.h"
#include "ui/hosts/TimelinePaneListener.h"

class CountingPaneListener : public TimelinePaneListener {
public:
    void TakeDescribedUndoSnapshot(const wxString&) override { ++taken; }
    void OnEditFinished() override { ++finished; }
    void OnModelChanged() override {}
    void OnTimelineFocused() override {}
    void OnTimelineFocusLost() override {}
    void OnSelectionPointChosen(int64_t) override {}
    void OnMediaDropped(bool) override {}
    int64_t GetDefaultTransitionLength() override { return UnitsPerSecond; }
    std::array<bool, 5> GetSnapSwitches() override { return switches; }
    bool IsMediaNoticeOn() override { return noticeOn; }
    void SetMediaNoticeOn(bool on) override { noticeOn = on; }
    int taken = 0;
    int finished = 0;
    std::array<bool, 5> switches{};
    bool noticeOn = false;
};
