// The production history from the main window's Produce menu, driven with the mouse
// and keys like a user would: its results open through the result launcher.
#include <gtest/gtest.h>

#include <wx/dataview.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "production/history/HistoryIds.h"
#include "production/view/ProductionHistoryDialog.h"
#include "resources/StringTable.h"
#include "tests/app/production/ProductionFrameFixture.h"

using namespace std::chrono_literals;

namespace {

// Drives the modal history dialog from inside its own event loop. WithHistoryDialog sends the menu
// command, which blocks while the dialog is up, so a timer finds the dialog and runs the test's
// steps. Those steps click through ClickRow and ClickButton, which work out screen points for
// Click.
class ProductionResultsTest : public ProductionFrameTest {
protected:
    // Runs act once the frame's history dialog is up; the dialog is modal, so act runs
    // inside its loop and ends it.
    void WithHistoryDialog(MainFrame& frame, std::function<void(ProductionHistoryDialog&)> act)
    {
        bool acted = false;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            ProductionHistoryDialog* dialog = nullptr;
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* shown = dynamic_cast<ProductionHistoryDialog*>(window))
                    dialog = shown;
            // A tick that comes before the dialog is modal does nothing, and the next one 100 ms
            // later looks again.
            if (!dialog || !dialog->IsModal())
                return;
            // Stopped before any waiting: the waits below run the event loop, where a further tick
            // would start act a second time.
            timer.Stop();
            RunLoopUntil([&] { return dialog->List()->IsShownOnScreen(); });
            PumpFor(300ms);
            act(*dialog);
            acted = true;
            // act may have closed the dialog already. If not, or if a failed ASSERT left act
            // early, it must end here or RunCommand would not return.
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        });
        timer.Start(100);
        RunCommand(frame, MainFrame::CmdProductionHistory);
        EXPECT_TRUE(acted) << "the history dialog was shown";
    }

    void Click(wxWindow* window, wxPoint screenPoint)
    {
        wxGetTopLevelParent(window)->Raise();
        // The move is pumped through before the click, so the press lands where the pointer now
        // is.
        m_input.MouseMove(screenPoint);
        PumpFor(100ms);
        m_input.MouseClick();
        PumpFor(300ms);
    }
    void ClickRow(wxDataViewListCtrl* list, int row)
    {
        // The row's rectangle is taken in the list's main window, then turned into screen
        // coordinates: a row at (0, 48) and 24 high is clicked at (20, 60) of that window.
        const wxRect rect = list->GetItemRect(list->RowToItem(row), list->GetColumn(0));
        Click(list, list->GetMainWindow()->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
    }
    void ClickButton(wxWindow* dialog, int id)
    {
        wxWindow* button = dialog->FindWindow(id);
        Click(button, button->GetScreenRect().GetPosition() + button->GetSize() / 2);
    }

    wxUIActionSimulator m_input;
};

} // namespace

TEST_F(ProductionResultsTest, TheHistoryFromTheProduceMenuOpensAndDeletesAProduction)
{
    MainFrame& frame = MakeFrameWithClip();
    const int preset = AddPreset("Plain AVI", 0);
    frame.GetSettings().output.format.presetIndex = preset;
    frame.Show();
    ASSERT_TRUE(RecordProduction(frame, 0));
    ASSERT_EQ(Productions().size(), 1u);
    const std::filesystem::path folder = Productions()[0];
    const wxString produced = wxString::FromUTF8(OutputIn(folder, ".avi").string());
    // Emptied so that the count of one below can only come from the Open button.
    m_launcher.opened.clear();

    WithHistoryDialog(frame, [&](ProductionHistoryDialog& dialog) {
        ASSERT_EQ(dialog.List()->GetItemCount(), 1);
        ClickRow(dialog.List(), 0);
        ASSERT_EQ(dialog.List()->GetSelectedItemsCount(), 1);
        ClickButton(&dialog, IDC_HISTORY_OPEN);
        ASSERT_EQ(m_launcher.opened.size(), 1u);
        EXPECT_EQ(m_launcher.opened[0], produced);

        // Queued before the key press, since the answer must be waiting when the deletion asks.
        m_prompt.QueueAnswer(AnswerYes);
        m_input.Char(WXK_DELETE);
        PumpFor(300ms);
        EXPECT_EQ(dialog.List()->GetItemCount(), 0);
        ClickButton(&dialog, wxID_OK);
    });
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "clip.mkv")) << "only the production's own folder goes";
    EXPECT_EQ(frame.GetSettings().output.format.presetIndex, preset) << "nothing was taken over";
}

// Settings taken over from the history become the project's, and the next production
// uses them instead of the preset chosen before.
TEST_F(ProductionResultsTest, SettingsTakenOverFromTheHistoryReplaceThePreset)
{
    MainFrame& frame = MakeFrameWithClip();
    frame.GetSettings().output.format.presetIndex = AddPreset("Plain AVI", 0);
    frame.Show();
    ASSERT_TRUE(RecordProduction(frame, 0));
    ASSERT_EQ(Productions().size(), 1u);
    // Differs from the recorded type 0, so the check for 0 at the end passes only if the settings
    // were really taken over.
    frame.GetSettings().output.format.outputType = 12;

    WithHistoryDialog(frame, [&](ProductionHistoryDialog& dialog) {
        ClickRow(dialog.List(), 0);
        m_prompt.QueueAnswer(AnswerYes);
        ClickButton(&dialog, IDC_HISTORY_TAKE_OVER);
        // The dialog's loop unwinds only after this step returns, but its modal state has already
        // ended, so WithHistoryDialog doesn't end it twice.
        EXPECT_FALSE(dialog.IsModal()) << "taking over closes the dialog";
    });
    EXPECT_EQ(frame.GetSettings().output.format.outputType, 0u);
    EXPECT_EQ(frame.GetSettings().output.format.presetIndex, -1);
}
