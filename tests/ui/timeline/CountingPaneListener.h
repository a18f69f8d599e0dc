#pragma once
// A main window for timeline pane tests: counts the undo steps the pane opens and
// closes, answers with the settings record it is given and keeps the media notice switch.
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
    MainWindowSettings* GetMainWindowSettings() override { return settings; }
    bool IsMediaNoticeOn() override { return noticeOn; }
    void SetMediaNoticeOn(bool on) override { noticeOn = on; }
    int taken = 0;
    int finished = 0;
    MainWindowSettings* settings = nullptr;
    bool noticeOn = false;
};
