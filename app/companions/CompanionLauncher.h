#pragma once
// Starts or brings forward the editor's outside programs from the main window: the
// companion program (told through its hand-off socket that the editor handed over;
// started and waited for when it does not answer), the helper program on the
// project's first clip, and the companion's options. The wait for a freshly started
// companion polls on a timer, so the window stays responsive, and ends after 15 s of
// the steady clock.
#include <chrono>
#include <functional>
#include <vector>

#include <wx/timer.h>

class CompanionPrograms;
class ProgramLauncher;

// What the launcher needs of the main window.
class CompanionHost {
public:
    virtual ~CompanionHost() = default;
    virtual void MinimizeFrame() = 0;
    virtual void ShowWaitCursor(bool wait) = 0;
};

class CompanionLauncher {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Tells a running companion that the editor handed over; true when it took it.
    using Activator = std::function<bool()>;

    static constexpr std::chrono::milliseconds kWaitLimit{15000};
    static constexpr std::chrono::milliseconds kPollInterval{300};

    CompanionLauncher(CompanionPrograms& programs, ProgramLauncher& launcher, CompanionHost& host,
                      Activator activate = ActivateThroughSocket, Clock clock = std::chrono::steady_clock::now);

    // The menu command: launches the companion, offering to locate it when missing.
    void OnLaunchCompanion();
    bool LaunchCompanion(bool minimizeFrame);
    bool ActivateCompanion();
    // Runs the helper program on the project's first clip (nothing when there is none).
    void LaunchHelperOnMedia(const wxString& firstClipPath);
    void RunLocatedProgram(const std::vector<wxString>& arguments, bool minimizeFrame);
    // The options command: the located program with its fixed argument.
    void OnRunLocatedProgram();

    bool IsWaiting() const { return m_waiting; }
    // One look for the started companion; the wait's timer calls it.
    void PollWait();

    // Sends the activate packet to the companion's socket, waiting at most a second.
    static bool ActivateThroughSocket();

private:
    void EndWait();

    CompanionPrograms& m_programs;
    ProgramLauncher& m_launcher;
    CompanionHost& m_host;
    Activator m_activate;
    Clock m_clock;
    wxTimer m_timer;
    bool m_waiting = false;
    std::chrono::steady_clock::time_point m_deadline;
};
