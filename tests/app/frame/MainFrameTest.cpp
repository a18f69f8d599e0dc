/*
 * Checks the main window through real frames: docked bars, placement, hotkeys, hand-offs and auto
 * save. State passes from one frame to the next within a test through the profile, which a frame
 * or a settings object writes before the next one is made. Window effects arrive with events, so
 * the tests poll with RunLoopUntil or let a fixed time pass with PumpFor before they look. The
 * accelerator conversion is checked alone, without a frame.
 */
#include <atomic>

#include <optional>

#include <wx/dialog.h>
#include <wx/uiaction.h>

#include "app/frame/AcceleratorTableBuilder.h"
#include "app/frame/WindowPlacement.h"
#include "document/project/WorkingCopies.h"
#include "platform/files/PathHelpers.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "ui/toolkit/panels/PaneFormView.h"

namespace {

using MainFrameTest = MainFrameTestBase;

TEST_F(MainFrameTest, ShowsItsDockedBars)
{
    MainFrame& frame = MakeFrame();
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    for (const wxString& name : {MainFrame::kLinksBar, MainFrame::kPreviewBar, MainFrame::kTimelineBar}) {
        const wxAuiPaneInfo& bar = frame.GetDockManager().GetPane(name);
        // GetPane answers an unknown name with an empty pane whose window is null, so the test
        // must stop here before the window is used below.
        ASSERT_TRUE(bar.IsOk()) << name;
        EXPECT_TRUE(bar.IsShown() && bar.IsDocked()) << name;
        EXPECT_TRUE(RunLoopUntil([&] { return bar.window->IsShownOnScreen(); })) << name;
    }
}

TEST_F(MainFrameTest, PaneHintsFollowTheStoredHintsChoice)
{
    // The return to 0 after 1 catches a flag that is switched on but never off again.
    for (const int shown : {0, 1, 0}) {
        ProductionSettings stored;
        stored.LoadAllFromProfile();
        stored.general.showHints = shown;
        stored.SaveAllToProfile();
        MakeFrame();
        EXPECT_EQ(g_hintsEnabled, shown);
    }
}

TEST_F(MainFrameTest, PlacementIsRestoredOnTheNextStart)
{
    const wxRect placed(120, 90, 640, 480);
    // The check further down raises this height to at least 32: a bar 10 pixels high would be
    // expected back as 32.
    int timelineHeight = 0;
    {
        MainFrame& first = MakeFrame();
        first.Show();
        first.SetSize(placed);
        // The window system may apply the new size late; saving before it has arrived could store
        // the old rectangle.
        ASSERT_TRUE(RunLoopUntil([&] { return first.GetRect() == placed; }));
        first.SaveWindowPlacement();
        timelineHeight = first.GetDockManager().GetPane(MainFrame::kTimelineBar).window->GetSize().y;
    }
    MainFrame& second = MakeFrame();
    second.RestoreWindowPlacement();
    EXPECT_TRUE(RunLoopUntil([&] { return second.IsShownOnScreen() && second.GetRect() == placed; }))
        << second.GetRect().x << "," << second.GetRect().y << " " << second.GetRect().width << "x"
        << second.GetRect().height;
    // The docking bars keep their sizes too.
    EXPECT_EQ(second.GetDockManager().GetPane(MainFrame::kTimelineBar).best_size.y, std::max(timelineHeight, 32));

    // A window left minimised comes back as a normal one.
    m_profile->WriteInt(WindowPlacement::kSection, "showState", WindowPlacement::Minimised);
    MainFrame& third = MakeFrame();
    third.RestoreWindowPlacement();
    EXPECT_TRUE(RunLoopUntil([&] { return third.IsShownOnScreen(); }));
    EXPECT_FALSE(third.IsIconized());
}

TEST_F(MainFrameTest, UserHotkeyReachesItsCommand)
{
    MainFrame& frame = MakeFrame();
    // Ctrl+Shift+F2, the keys sent below to reach the cut command.
    frame.GetSettings().general.hotkey815A =
        HotkeyRecord::kCtrl | HotkeyRecord::kShift | HotkeyRecord::kFunctionKey | 2;
    frame.GetSettings().general.hotkey8159 = HotkeyRecord::kCtrl | HotkeyRecord::kFunctionKey | 13;
    frame.InitHotkeys();
    // Ctrl+F13 is no key: the command falls back to its default.
    const HotkeyRecord* zoom = frame.GetHotkeys().Find(HotkeyTable::kCommandZoom);
    EXPECT_EQ(zoom->GetWord(), zoom->GetDefaultWord());

    int commands = 0;
    // The handler does not skip the event, so the arrival is counted and no real cut runs.
    frame.Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++commands; }, HotkeyTable::kCommandCut);
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    // Other suites may share the display: bring the frame forward and press again
    // while the keys went elsewhere.
    wxUIActionSimulator simulator;
    for (int attempt = 0; attempt < 10 && commands == 0; ++attempt) {
        frame.Raise();
        frame.SetFocus();
        PumpFor(std::chrono::milliseconds(100));
        simulator.Char(WXK_F2, wxMOD_CONTROL | wxMOD_SHIFT);
        PumpFor(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(commands, 1);
}

TEST_F(MainFrameTest, HandOffIsRefusedWhileADialogIsOpen)
{
    MainFrame& frame = MakeFrame();
    frame.RestoreWindowPlacement();
    HandOffRecord record;
    record.path = "/somewhere/a.fwp";
    bool fits = false;
    const CopyDataPacket packet = CopyDataPacket::OpenFile(record, &fits);
    // Stays empty until the hand-off was really tried, which keeps "refused" apart from "never
    // asked".
    std::optional<bool> answer;
    wxDialog dialog(&frame, wxID_ANY, "busy");
    // Queued before ShowModal blocks, so it runs inside the dialog's own event loop; its EndModal
    // is what lets ShowModal return.
    dialog.CallAfter([&] {
        answer = frame.AcceptHandOff(packet);
        dialog.EndModal(wxID_OK);
    });
    dialog.ShowModal();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(frame.AcceptHandOff(CopyDataPacket(HandOffKind::Activate))) << "taken once the dialog is gone";
    EXPECT_FALSE(frame.AcceptHandOff(CopyDataPacket(HandOffKind::Notify)));
}

TEST(AcceleratorTableBuilderTest, CtrlShiftF2BecomesTheWxEntry)
{
    // The last check gets Alt alone from 0x03 | 0x10, so 0x03 adds no modifier and the 0x0C left
    // in 0x0F gives Ctrl and Shift.
    const wxAcceleratorEntry entry = ToWxAccelerator({0x0F, 0x71, HotkeyTable::kCommandCut});
    EXPECT_EQ(entry.GetFlags(), wxACCEL_CTRL | wxACCEL_SHIFT);
    EXPECT_EQ(entry.GetKeyCode(), WXK_F2);
    EXPECT_EQ(entry.GetCommand(), HotkeyTable::kCommandCut);
    EXPECT_EQ(ToWxAccelerator({0x03 | 0x10, 'M', 1}).GetFlags(), wxACCEL_ALT);
}

TEST_F(MainFrameTest, AutoSaveWritesTheWorkingCopyEachPeriod)
{
    std::atomic<int> elapsedSeconds = 0;
    const auto start = std::chrono::steady_clock::now();
    // The frame takes its time from this counter, so a minute passes by setting a number.
    MainFrame& frame = MakeFrame([&] { return start + std::chrono::seconds(elapsedSeconds.load()); });
    frame.GetSettings().general.autoSaveEnabled = 1;
    frame.GetSettings().general.autoSaveMinutes = 0; // taken as one minute
    const wxString project = MakeProject("a.fwp");
    frame.RequestOpenFile({project});
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetProjectPath() == project; }));
    ASSERT_TRUE(frame.GetAutoSave().IsArmed());
    EXPECT_EQ(frame.GetAutoSave().GetIntervalMs(), 60000);

    for (int period = 1; period <= 2; ++period) {
        // Round 1 stands at 59 s, then 61 s. Round 2 stands at 118 s, only 57 s after that save,
        // then at 122 s, past the second minute.
        elapsedSeconds = 59 * period;
        PumpFor(std::chrono::milliseconds(1500)); // a poll passes without a save
        // Opening named the working copy; it is written only when a period ends.
        if (!GetWorkingCopyPath().empty() && FileExists(GetWorkingCopyPath()))
            wxRemoveFile(GetWorkingCopyPath());
        EXPECT_FALSE(!GetWorkingCopyPath().empty() && FileExists(GetWorkingCopyPath())) << period;
        elapsedSeconds = 61 * period;
        // The file was removed above, so round 2 cannot pass on the copy written in round 1.
        EXPECT_TRUE(RunLoopUntil([] { return !GetWorkingCopyPath().empty() && FileExists(GetWorkingCopyPath()); }))
            << period;
    }

    frame.GetSettings().general.autoSaveEnabled = 0;
    frame.ApplyAutoSaveSetting();
    EXPECT_FALSE(frame.GetAutoSave().IsArmed());
}

} // namespace
