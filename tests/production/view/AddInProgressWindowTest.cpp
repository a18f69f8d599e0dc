// An add-in run without a progress list of the caller's shows a progress window of the
// add-in manager's own while the add-in works on its worker thread, also when the run
// is asked for off the UI thread; Cancel, clicked, ends the run and tells the add-in,
// and the window goes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <atomic>
#include <filesystem>
#include <thread>

#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "document/view/ProgressDialogRun.h"
#include "production/addins/AddInManager.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/toolkit/dialogs/ProgressDialog.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

ProgressDialog* ShownProgressDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<ProgressDialog*>(window); dialog && dialog->IsShown())
            return dialog;
    return nullptr;
}

class AddInProgressWindowTest : public WxServicesTest {
protected:
    AddInProgressWindowTest()
    {
        fs::copy_file(FW_TEST_ADDIN_FINISHING, m_dir / "finishing.so");
        fs::permissions(m_dir / "finishing.so", fs::perms(0755));
        InstallProgressDialogRuns();
    }
    ~AddInProgressWindowTest() override
    {
        SetModalProgressRunFactory({});
        unsetenv("FW_TEST_ADDIN_DELAY_MS");
    }

    void RunAndCancel(bool offTheUiThread);

    TempDir m_dir;
};

} // namespace

// Runs the add-in, clicks Cancel on its window by mouse once it shows the add-in's
// status, and checks what the window showed and that the add-in heard of the cancel.
void AddInProgressWindowTest::RunAndCancel(bool offTheUiThread)
{
    setenv("FW_TEST_ADDIN_DELAY_MS", "20000", 1);
    AddInManager manager(nullptr, {wxString::FromUTF8(m_dir.Path().string())});
    ASSERT_TRUE(manager.LoadAddIns());

    bool clicked = false;
    wxString status;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ProgressDialog* dialog = ShownProgressDialog();
        if (!dialog || clicked || manager.Status().empty())
            return;
        timer.Stop();
        clicked = true;
        PumpFor(200ms);
        status = dialog->DetailLabel()->GetLabel();
        wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
        m_prompt.QueueAnswer(AnswerYes); // the question before cancelling
        wxUIActionSimulator mouse;
        dialog->Raise();
        mouse.MouseMove(cancel->GetScreenRect().GetPosition() + cancel->GetSize() / 2);
        PumpFor(100ms);
        mouse.MouseClick();
    });
    timer.Start(100);
    if (offTheUiThread) {
        std::atomic<bool> ran{false}, returned{false};
        std::thread caller([&] {
            ran = manager.RunAddIn(0);
            returned = true;
        });
        // The window runs inside this loop; keep it going until the caller is back.
        for (int tries = 0; tries < 4 && !RunLoopUntil([&] { return returned.load(); }); ++tries) {
        }
        EXPECT_TRUE(returned);
        caller.join();
        EXPECT_TRUE(ran);
    } else {
        EXPECT_TRUE(manager.RunAddIn(0));
    }
    timer.Stop();
    ASSERT_TRUE(clicked) << "the window was shown";
    EXPECT_TRUE(status.StartsWith("title=")) << "the add-in's status on the window: " << status;
    EXPECT_TRUE(RunLoopUntil([&] { return manager.Status() == "cancelled"; })) << "the add-in learned of the cancel";
    PumpFor(200ms);
    EXPECT_EQ(ShownProgressDialog(), nullptr);
}

TEST_F(AddInProgressWindowTest, TheWindowShowsTheRunAndCancelEndsIt) { RunAndCancel(false); }

TEST_F(AddInProgressWindowTest, ARunAskedForOffTheUiThreadShowsItsWindowThere) { RunAndCancel(true); }
