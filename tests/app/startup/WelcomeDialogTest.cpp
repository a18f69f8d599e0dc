// The welcome dialog in a real window under Xvfb, driven by real mouse clicks: a
// recent project travels as an open-file hand-off, an action area posts its command
// to the parent, and every way out keeps the check box's state.
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/hyperlink.h>
#include <wx/uiaction.h>

#include "app/startup/HandOffReceiver.h"
#include "app/startup/WelcomeDialog.h"
#include "app/startup/WelcomeScreen.h"
#include "platform/profile/ProfileStore.h"
#include "platform/handoff/CopyDataPacket.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace {

// Takes the main window's place as the receiver of hand-offs. It accepts each packet and keeps a
// copy, so that a test can look at it after the dialog is gone.
class RecordingTarget : public HandOffTarget {
public:
    bool AcceptHandOff(const CopyDataPacket& packet) override
    {
        packets.push_back(packet);
        return true;
    }
    std::vector<CopyDataPacket> packets;
};

// The frame is the dialog's parent and so receives its commands, while hand-offs go to the
// recording target. With the two kept apart, a test can check that one route was used and the
// other was not.
class WelcomeDialogTest : public WxServicesTest {
protected:
    WelcomeDialogTest()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "frame", wxPoint(0, 0), wxSize(800, 600));
        m_frame->Show();
        // Bound without an id, so a command the test did not expect is noted too.
        m_frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_commands.push_back(event.GetId()); });
        // Added oldest first: the entry added last heads the list, which puts older.fwp on label
        // 1.
        m_recent.Add("/projects/older.fwp");
        m_recent.Add("/projects/newest.fwp");
    }
    // Top-level windows are given to Destroy rather than deleted, so that events still pending for
    // them are dealt with first.
    ~WelcomeDialogTest() override { m_frame->Destroy(); }

    // Shows the dialog modally while drive works it; the check box's state afterwards.
    bool RunDialog(bool showAtStartup, const std::function<void(WelcomeDialog&)>& drive)
    {
        WelcomeDialog dialog(m_frame, m_target, showAtStartup);
        dialog.SetRecentList(m_recent);
        // ShowModal does not return until the dialog closes, so the driving code is queued
        // beforehand and runs inside the modal loop. It has to end the dialog, or RunDialog never
        // returns. The references it captures hold, as the dialog and drive both outlive that
        // loop.
        dialog.CallAfter([&] {
            ASSERT_TRUE(RunLoopUntil([&] { return dialog.IsShownOnScreen(); }));
            drive(dialog);
        });
        dialog.ShowModal();
        // Delivers what was queued while the dialog closed, as long as the dialog still exists.
        wxTheApp->ProcessPendingEvents();
        return dialog.ShowAtStartup();
    }

    // Clicks at a point of window (client coordinates) with the mouse until done().
    static bool ClickUntil(wxWindow* window, const wxPoint& point, const std::function<bool()>& done)
    {
        wxUIActionSimulator mouse;
        // A click can get lost while the window is still being raised, so it is repeated after
        // each wait that runs out. The window has to exist through all the attempts, and done must
        // turn true on the first click that works, or a later one could undo it.
        for (int attempt = 0; attempt < 5; ++attempt) {
            window->Raise();
            PumpFor(std::chrono::milliseconds(50));
            mouse.MouseMove(window->ClientToScreen(point));
            mouse.MouseClick();
            if (RunLoopUntil([&] { return done(); }))
                return true;
        }
        return false;
    }

    wxFrame* m_frame;
    RecordingTarget m_target;
    PathList m_recent;
    // Ids of the menu commands that reached the frame, in order of arrival.
    std::vector<int> m_commands;
};

} // namespace

TEST_F(WelcomeDialogTest, ARecentProjectIsHandedToTheMainWindow)
{
    RunDialog(true, [&](WelcomeDialog& dialog) {
        EXPECT_TRUE(dialog.RecentLabel(0)->IsShown());
        EXPECT_TRUE(dialog.RecentLabel(1)->IsShown());
        EXPECT_FALSE(dialog.RecentLabel(2)->IsShown()) << "two projects, two labels";
        EXPECT_EQ(dialog.RecentLabel(1)->GetLabel(), "older.fwp");
        wxWindow* label = dialog.RecentLabel(1);
        ASSERT_TRUE(ClickUntil(label, wxPoint(5, label->GetSize().y / 2), [&] { return !dialog.IsShown(); }));
    });
    // The hand-off may arrive after the modal loop has ended, so the loop is pumped until it does.
    ASSERT_TRUE(PumpUntil([&] { return !m_target.packets.empty(); }));
    // Exactly one packet, even if the click had to be repeated.
    ASSERT_EQ(m_target.packets.size(), 1u);
    const std::optional<HandOffRecord> record = m_target.packets[0].GetRecord();
    ASSERT_TRUE(record.has_value());
    // The label shows just the file name, but the hand-off carries the full path.
    EXPECT_EQ(record->path, "/projects/older.fwp");
    EXPECT_FALSE(record->switchS || record->switchP || record->switchR || record->followUpHelper ||
                 record->followUpProduce);
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(WelcomeDialogTest, AnActionAreaPostsItsCommandAndOtherPlacesDoNothing)
{
    const bool show = RunDialog(true, [&](WelcomeDialog& dialog) {
        // One pixel, two to the right of the first area and ten below its top, which has to lie in
        // the gap before the next area.
        const wxRect gap(dialog.ActionArea(0).GetRight() + 2, dialog.ActionArea(0).GetTop() + 10, 1, 1);
        wxUIActionSimulator mouse;
        mouse.MouseMove(dialog.ClientToScreen(gap.GetTopLeft()));
        mouse.MouseClick();
        // Nothing is expected to happen, so there is no condition to wait for and a fixed time has
        // to do.
        PumpFor(std::chrono::milliseconds(200));
        EXPECT_TRUE(dialog.IsShown()) << "a click between the areas does nothing";
        const wxPoint third = dialog.ActionArea(2).GetTopLeft() + wxPoint(40, 40);
        mouse.MouseMove(dialog.ClientToScreen(third));
        // Moving the mouse alone has to mark the area, before any click. Areas count from 0, so 2
        // is the third.
        EXPECT_TRUE(RunLoopUntil([&] { return dialog.HoveredAction() == 2; }));
        ASSERT_TRUE(ClickUntil(&dialog, third, [&] { return !dialog.IsShown(); }));
    });
    EXPECT_TRUE(show);
    ASSERT_TRUE(PumpUntil([&] { return !m_commands.empty(); }));
    EXPECT_EQ(m_commands, std::vector<int>{WelcomeDialog::kActionCommands[2]});
    EXPECT_TRUE(m_target.packets.empty());
}

TEST_F(WelcomeDialogTest, ClosingKeepsTheCheckBoxAndOddRecentEntriesSendNothing)
{
    const bool show = RunDialog(true, [&](WelcomeDialog& dialog) {
        wxCheckBox* box = dialog.ShowAtStartupBox();
        // Aimed near the left edge, at the box itself. The wait ends as soon as the value changes,
        // so that a second click does not set it again.
        ASSERT_TRUE(ClickUntil(box, wxPoint(8, box->GetSize().y / 2), [&] { return !box->GetValue(); }));
        dialog.Close();
    });
    EXPECT_FALSE(show) << "the close box stores the check box too";

    m_recent = PathList();
    // A name of 300 characters is more than a hand-off takes: one question is asked and no packet
    // is sent.
    m_recent.Add(wxString('x', 300));
    RunDialog(false, [&](WelcomeDialog& dialog) {
        // Items count from 1 here, while RecentLabel counts from 0. The dialog leaves its modal
        // state even though the path is refused.
        dialog.OpenRecentItem(1);
        EXPECT_FALSE(dialog.IsModal());
    });
    ASSERT_EQ(m_prompt.Questions().size(), 1u) << "a path too long is said, never cut";
    // The list has one entry, so item 3 does not exist. The dialog still has to close, as
    // RunDialog would not return otherwise.
    RunDialog(false, [&](WelcomeDialog& dialog) { dialog.OpenRecentItem(3); });
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(m_target.packets.empty());
}

TEST_F(WelcomeDialogTest, TheScreenComesUpWhenAskedForOrForcedAndKeepsTheChoice)
{
    std::unique_ptr<ProfileStore> profile = CreateMemoryProfile();
    WelcomeScreen screen(*profile, m_target);
    bool uncheck = true;
    // Has to be called before Show, which blocks while the dialog is up; the queued part then runs
    // from the modal loop. It reads uncheck only at that time, through a reference.
    auto closeWhenShown = [&] {
        wxTheApp->CallAfter([&] {
            WelcomeDialog* dialog = WaitForShownWindow<WelcomeDialog>();
            ASSERT_NE(dialog, nullptr);
            if (uncheck)
                dialog->ShowAtStartupBox()->SetValue(false);
            dialog->Close();
        });
    };
    closeWhenShown();
    EXPECT_TRUE(screen.Show(m_frame, m_recent)) << "shown at the first start";
    // The default of -1 keeps a missing entry from passing for a stored 0.
    EXPECT_EQ(profile->GetInt(WelcomeScreen::kSection, WelcomeScreen::kShowEntry, -1), 0);
    EXPECT_FALSE(screen.Show(m_frame, m_recent));

    screen.Force();
    // The box is left as it comes up, so the 0 read below shows that a forced dialog opens with
    // the stored choice and does not set it back.
    uncheck = false;
    closeWhenShown();
    EXPECT_TRUE(screen.Show(m_frame, m_recent)) << "forced, even though the user said no";
    EXPECT_EQ(profile->GetInt(WelcomeScreen::kSection, WelcomeScreen::kShowEntry, -1), 0) << "left unchecked";
    EXPECT_FALSE(screen.Show(m_frame, m_recent)) << "forced once";
}
