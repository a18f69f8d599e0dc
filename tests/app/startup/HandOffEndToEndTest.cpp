// A second start of the real program hands its file to this process's main window.
#include <future>
#include <optional>

#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/frame/MainFrame.h"
#include "app/startup/ModalDialogs.h"
#include "platform/handoff/HandOffSocket.h"
#include "tests/app/frame/AppUiFixture.h"
#include "ui/toolkit/services/WxUserPrompt.h"

namespace {

class HandOffEndToEndTest : public AppUiTest {
protected:
    HandOffEndToEndTest()
    {
        wxString error;
        EXPECT_EQ(m_frame->StartHandOff(GetHandOffSocketPath(), &error), HandOffServer::StartResult::Listening)
            << error;
    }
    ~HandOffEndToEndTest() override { delete m_frame; }

    // Runs the program with arguments while this process keeps pumping events; its
    // exit code.
    int RunSecondStart(const std::string& arguments)
    {
        auto done = std::async(std::launch::async, [arguments] {
            const int status = std::system((std::string(FW_FRAMEWRIGHT_PATH) + " " + arguments).c_str());
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        });
        RunLoopUntil([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return done.get();
    }

    MainFrame* m_frame = new MainFrame(*m_profile);
};

TEST_F(HandOffEndToEndTest, SecondStartHandsItsFileOverAndEnds)
{
    const wxString project = MakeProject("handed.fwp");
    EXPECT_EQ(RunSecondStart("'" + project.utf8_string() + "'"), 0);
    EXPECT_TRUE(RunLoopUntil([&] { return m_frame->GetProjectPath() == project; }));
}

TEST_F(HandOffEndToEndTest, SecondStartShowsAHiddenInstance)
{
    m_frame->Hide();
    EXPECT_EQ(RunSecondStart(""), 0);
    EXPECT_TRUE(RunLoopUntil([&] { return m_frame->IsShown(); }));
}

// The modal dialog on show, found as it opens; the keys that answer it reach it once it
// is raised, since the display has no window manager to give it the focus.
class ShownDialog : public wxModalDialogHook {
public:
    ShownDialog() { Register(); }
    ~ShownDialog() override { Unregister(); }
    void Answer()
    {
        if (m_dialog)
            m_dialog->Raise();
        wxUIActionSimulator().Char(WXK_RETURN);
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        m_dialog = dialog;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { m_dialog = nullptr; }

private:
    wxDialog* m_dialog = nullptr;
};

// One of the program's message boxes (a native dialog of the toolkit) is up while a
// second start hands its file over: the hand-off is refused, as a drop would be, and
// the next one after the box was answered is taken.
TEST_F(HandOffEndToEndTest, AHandOffWhileAMessageBoxIsUpIsRefused)
{
    const wxString project = MakeProject("handed.fwp");
    const std::string arguments = "'" + project.utf8_string() + "' 2>/dev/null";
    std::optional<int> refusedExit;
    bool modalSeen = false;
    ShownDialog box;
    wxTimer handOff, answer;
    handOff.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        modalSeen = IsModalDialogOpen();
        refusedExit = RunSecondStart(arguments);
        answer.Start(300); // Return until the box has gone
    });
    answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { box.Answer(); });
    handOff.StartOnce(300);
    WxUserPrompt boxes;
    boxes.Ask("A question of the program", PromptOk);
    answer.Stop();
    ASSERT_TRUE(refusedExit.has_value());
    EXPECT_TRUE(modalSeen);
    EXPECT_EQ(*refusedExit, 1);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(m_frame->GetProjectPath().empty());

    EXPECT_FALSE(IsModalDialogOpen());
    EXPECT_EQ(RunSecondStart(arguments), 0);
    EXPECT_TRUE(RunLoopUntil([&] { return m_frame->GetProjectPath() == project; }));
}

TEST_F(HandOffEndToEndTest, TooLongPathIsRefusedBeforeItTravels)
{
    EXPECT_EQ(RunSecondStart("/" + std::string(300, 'a') + ".fwp 2>/dev/null"), 1);
    EXPECT_TRUE(m_frame->GetProjectPath().empty());
}

} // namespace
