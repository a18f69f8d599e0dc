// A second start of the real program hands its file to this process's main window.
#include <future>

#include "app/frame/MainFrame.h"
#include "platform/handoff/HandOffSocket.h"
#include "tests/app/AppUiFixture.h"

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
        // std::system blocks until the program ends, so it runs on a worker thread and leaves this
        // one free to run the event loop.
        auto done = std::async(std::launch::async, [arguments] {
            const int status = std::system((std::string(FW_FRAMEWRIGHT_PATH) + " " + arguments).c_str());
            // An end by a signal gives -1, which matches neither of the exit codes the tests
            // expect.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        });
        // The zero wait only polls, so events keep flowing; get() then blocks if the program is
        // still running.
        RunLoopUntil([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return done.get();
    }

    // Initialized before the constructor body runs, so StartHandOff already has its window there.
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

TEST_F(HandOffEndToEndTest, TooLongPathIsRefusedBeforeItTravels)
{
    // The path has 1 + 300 + 4 = 305 characters; the shell discards the program's error output.
    EXPECT_EQ(RunSecondStart("/" + std::string(300, 'a') + ".fwp 2>/dev/null"), 1);
    EXPECT_TRUE(m_frame->GetProjectPath().empty());
}

} // namespace
