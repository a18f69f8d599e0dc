/*
 * Checks which events count as user input, and that a watcher times out while the main window has
 * the focus but not while that window is disabled. The clock is a variable moved forward by hand,
 * so no test waits for real seconds to pass.
 */
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/toolkit/services/InactivityPoller.h"

namespace {

TEST(InactivityPollerTest, ButtonsKeysAndCommandsAreInputButMovesAreNot)
{
    struct Case {
        wxEventType type;
        bool input;
    };
    const Case cases[] = {
        {wxEVT_RIGHT_DOWN, true}, {wxEVT_LEFT_DOWN, true},   {wxEVT_MOTION, false},
        {wxEVT_MOUSEWHEEL, false}, {wxEVT_MIDDLE_DOWN, false},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(IsUserInputForInactivity(wxMouseEvent(entry.type)), entry.input) << entry.type;
    EXPECT_TRUE(IsUserInputForInactivity(wxKeyEvent(wxEVT_KEY_DOWN)));
    EXPECT_FALSE(IsUserInputForInactivity(wxKeyEvent(wxEVT_CHAR)));
    EXPECT_TRUE(IsUserInputForInactivity(wxCommandEvent(wxEVT_MENU)));
}

struct TimeoutCounter : InactivityWatcher {
    explicit TimeoutCounter(InactivityTimerManager& timers) : InactivityWatcher(5000, &timers) {}
    void OnIdleTimeout() override { ++timeouts; }
    int timeouts = 0;
};

TEST(InactivityPollerTest, TimesOutOnlyWhileTheFocusIsInTheMainWindow)
{
    uint32_t now = 0;
    InactivityTimerManager timers([&] { return now; });
    TimeoutCounter watcher(timers);
    InactivityPoller poller(timers);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
    auto* field = new wxTextCtrl(frame, wxID_ANY);
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    // The focus is asked for again on each pass, since a window that is not yet up on the screen
    // may not get it.
    ASSERT_TRUE(RunLoopUntil([&] {
        field->SetFocus();
        return wxWindow::FindFocus() == field;
    }));
    poller.PollNow();
    // 6000 is past the watcher's limit of 5000, so one poll is enough.
    now += 6000;
    poller.PollNow();
    EXPECT_EQ(watcher.timeouts, 1);

    frame->Disable(); // as under a modal dialog
    // This would be enough for a second timeout, so a count still at 1 shows that the disabled
    // window held it back.
    now += 6000;
    poller.PollNow();
    EXPECT_EQ(watcher.timeouts, 1);
    frame->Enable();
    wxTheApp->SetTopWindow(nullptr);
    frame->Destroy();
}

} // namespace
