// The real program's start: its splash picture shows before the main window, unless
// the command line's -Q keeps it away.
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "app/frame/ProjectTitle.h"
#include "tests/app/frame/AppUiFixture.h"
#include "tests/app/frame/OtherProgramWindows.h"

extern char** environ;

namespace {

class SplashSwitchTest : public AppUiTest {
protected:
    ~SplashSwitchTest() override { Stop(); }

    // Starts the program with arguments; whether its splash showed before its main
    // window did (the main window must show within 30 s).
    bool SplashShowsBeforeTheWindow(std::vector<std::string> arguments)
    {
        std::string program = FW_FRAMEWRIGHT_PATH;
        std::vector<char*> argv{program.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        const std::string window = ProjectWindowTitle(wxString(), false).utf8_string();
        bool splash = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!FindShownTopWindow(window) && std::chrono::steady_clock::now() < deadline) {
            splash = splash || FindShownTopWindow("Framewright").has_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(FindShownTopWindow(window).has_value()) << "the main window did not show";
        Stop();
        return splash;
    }
    void Stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
    }

    pid_t m_pid = 0;
};

} // namespace

TEST_F(SplashSwitchTest, TheSplashShowsUnlessTheQuietSwitchIsGiven)
{
    EXPECT_TRUE(SplashShowsBeforeTheWindow({}));
    EXPECT_FALSE(SplashShowsBeforeTheWindow({"-Q"}));
}
