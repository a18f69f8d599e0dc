#pragma once
// Runs the player options sheet as its opener does, while a test works it with real
// input; a sheet the test leaves open is cancelled after 30 seconds.
#include <functional>

#include <wx/timer.h>

#include <gtest/gtest.h>

#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"

// What the sheet returned; script runs once the sheet is shown and ends it with OK or
// Cancel.
inline bool RunPlayerOptionsSheet(ProductionSettings& settings, const PlayerLayoutTemplate& layout,
                                  TimelineModel* model, const PlayerOptionsOpening& opening,
                                  const std::function<void(PlayerOptionsSheet&)>& script)
{
    wxTimer start, guard;
    start.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        PlayerOptionsSheet* sheet = WaitForShownWindow<PlayerOptionsSheet>();
        ASSERT_NE(sheet, nullptr);
        PumpFor(std::chrono::milliseconds(200));
        script(*sheet);
    });
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* sheet = dynamic_cast<PlayerOptionsSheet*>(window); sheet && sheet->IsModal())
                sheet->EndModal(wxID_CANCEL);
    });
    start.StartOnce(100);
    guard.StartOnce(30000);
    return ShowPlayerOptionsSheet(nullptr, settings, layout, model, opening);
}
