// The real program, used for a while with the mouse and the keys as a user would, ends
// when the user exits: nothing it made on the way (the hint balloon, say) keeps its
// main loop running.
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include <wx/uiaction.h>

#include "app/frame/WindowPlacement.h"
#include "model/items/StreamType.h"
#include "platform/profile/ProfileStore.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "production/sample/GeneratedProject.h"
#include "tests/app/frame/AppUiFixture.h"
#include "tests/app/frame/OtherProgramWindows.h"
#include "tests/support/media/TestClip.h"
#include "ui/toolkit/panels/PaneFormView.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

class ProgramExitTest : public AppUiTest {
protected:
    ~ProgramExitTest() override
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // A project of two clips, opened by the program in a window at a known place.
    void StartProgramOnProject()
    {
        testmedia::ClipSpec clip;
        clip.frameCount = 25;
        clip.audioRate = 44100;
        const auto video = m_dir / "clip.mp4";
        ASSERT_EQ(testmedia::WriteClip(video, clip), "");
        GeneratedProject project;
        const wxString path = wxString::FromUTF8(video.string());
        for (int index = 0; index < 2; ++index)
            project.clips.push_back({StreamMainVideo, index * 10'000'000LL, (index + 1) * 10'000'000LL, path, 64, 48,
                                     true, {}});
        const std::string projectPath = (m_dir / "Session.fwp").string();
        wxString error;
        ASSERT_TRUE(WriteGeneratedProject(project, wxString::FromUTF8(projectPath), &error)) << error;
        InstallTimelineRendererFactory(); // writing it put the renderer factory aside

        // The program reads its own profile from the test's config folder.
        std::unique_ptr<ProfileStore> profile = OpenFileProfile();
        WindowPlacement placement;
        placement.normalRect = wxRect(0, 0, 1000, 700);
        placement.Save(*profile);
        profile->Flush();

        std::string program = FW_FRAMEWRIGHT_PATH;
        char* argv[] = {program.data(), const_cast<char*>(projectPath.c_str()), nullptr};
        ASSERT_EQ(posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv, environ), 0);
        ASSERT_TRUE(WaitFor([&] { return (m_window = FindShownTopWindow("Session.fwp - Framewright")).has_value(); },
                            30s))
            << "the program's window did not show";
        // The project has no dimensions of its own yet: the program asks for them first.
        std::optional<OtherWindow> dimensions;
        ASSERT_TRUE(WaitFor([&] { return (dimensions = FindShownTopWindow("Project Dimensions")).has_value(); }, 30s))
            << "the dimensions dialog did not show";
        FocusOtherWindow(*dimensions);
        m_input.Char(WXK_RETURN);
        ASSERT_TRUE(WaitFor([&] { return !FindShownTopWindow("Project Dimensions"); }, 10s));
        FocusOtherWindow(*m_window);
        // Saved with them, so that Exit has no changes to ask about.
        m_input.Char('S', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return FindShownTopWindow("Session.fwp - Framewright").has_value(); }, 10s));
    }

    template <typename Done>
    static bool WaitFor(Done done, std::chrono::seconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            PumpFor(50ms);
        }
        return true;
    }

    // Leaves the program alone for duration (PumpFor stops after 10 s).
    static void Idle(std::chrono::milliseconds duration)
    {
        const auto end = std::chrono::steady_clock::now() + duration;
        const auto limit = std::chrono::duration_cast<std::chrono::seconds>(duration) + 1s;
        WaitFor([&] { return std::chrono::steady_clock::now() >= end; }, limit);
    }

    bool HasEnded(int* status)
    {
        if (waitpid(m_pid, status, WNOHANG) != m_pid)
            return false;
        m_pid = 0;
        return true;
    }

    void Key(int key, int modifiers = wxMOD_NONE)
    {
        m_input.Char(key, modifiers);
        PumpFor(150ms);
    }
    void ClickAt(wxPoint windowPoint)
    {
        m_input.MouseMove(m_window->rect.GetPosition() + windowPoint);
        PumpFor(100ms);
        m_input.MouseClick();
        PumpFor(200ms);
    }

    pid_t m_pid = 0;
    std::optional<OtherWindow> m_window;
    wxUIActionSimulator m_input;
};

} // namespace

TEST_F(ProgramExitTest, ExitEndsTheProgramAfterALongSession)
{
    StartProgramOnProject();
    ASSERT_TRUE(m_window);
    const wxSize size = m_window->rect.GetSize();
    // Clicks over the window and the tracks, moving through the project with the
    // keys, short idle moments between.
    for (int round = 0; round < 3; ++round) {
        ClickAt({size.x / 2, size.y / 2});
        ClickAt({size.x / 2 + 40 * round, size.y - 140});
        for (const int key : {WXK_HOME, WXK_RIGHT, WXK_RIGHT, WXK_LEFT, WXK_END})
            Key(key);
        Idle(1s);
    }
    // A pause longer than the panes' idle time, then the user comes back.
    Idle(std::chrono::milliseconds(PaneFormView::kIdleTimeoutMs) + 2s);
    ClickAt({size.x / 2, size.y / 2});
    Key(WXK_RIGHT);
    int status = 0;
    ASSERT_FALSE(HasEnded(&status)) << "the program ended during the session";

    Key('Q', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return HasEnded(&status); }, 20s)) << "the program still runs after Exit";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
