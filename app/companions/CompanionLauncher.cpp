/*
 * Brings a running companion forward, or starts one and polls until it answers. LaunchCompanion
 * tries the activator first; if that fails, it starts the program and a timer keeps calling
 * PollWait, which tries the activator again until it succeeds or the deadline passes. The waiting
 * flag, the timer and the wait cursor are switched on together in LaunchCompanion and off together
 * in EndWait. The helper and the located program are started without a wait.
 */
#include "app/companions/CompanionLauncher.h"

#include "app/companions/CompanionNotice.h"
#include "app/companions/CompanionPrograms.h"
#include "app/companions/ProgramLauncher.h"
#include "platform/files/PathHelpers.h"
#include "platform/handoff/HandOffClient.h"
#include "platform/handoff/HandOffSocket.h"
#include "resources/AskUser.h"

namespace {

constexpr int kStrLocateCompanion = 1289;
constexpr int kStrCompanionStillMissing = 1290;
constexpr int kStrProgramNotStarted = 419;
constexpr int kStrLocateCompanionTitle = 27212;
const wxString kLocatedProgramArgument = wxT("--options");

} // namespace

CompanionLauncher::CompanionLauncher(CompanionPrograms& programs, ProgramLauncher& launcher, CompanionHost& host,
                                     Activator activate, Clock clock)
    : m_programs(programs),
      m_launcher(launcher),
      m_host(host),
      m_activate(std::move(activate)),
      m_clock(std::move(clock))
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { PollWait(); });
}

bool CompanionLauncher::ActivateThroughSocket()
{
    // Any result but Taken counts as not running, which makes LaunchCompanion go on to start the
    // program.
    return SendHandOff(CompanionSocketPath(), CopyDataPacket(HandOffKind::Activate), std::chrono::seconds(1)) ==
           HandOffResult::Taken;
}

bool CompanionLauncher::ActivateCompanion()
{
    // The frame is minimized here only after the activator succeeded; a failed try during polling
    // leaves the window alone.
    if (!m_activate())
        return false;
    m_host.MinimizeFrame();
    return true;
}

bool CompanionLauncher::LaunchCompanion(bool minimizeFrame)
{
    if (ActivateCompanion())
        return true;
    m_programs.MarkCompanionStarted();
    wxString path;
    if (!m_programs.GetCompanionProgramPath(&path))
        return false;
    // A failed start shows only in that the companion never answers.
    m_launcher.Start(path, {});
    if (minimizeFrame)
        m_host.MinimizeFrame();
    // A second launch during a wait must not show the cursor or start the timer again, since
    // EndWait undoes them once. It only moves the deadline: repeated 10 s into a wait, it lets the
    // wait run until 25 s after the first launch.
    if (!m_waiting) {
        m_waiting = true;
        m_host.ShowWaitCursor(true);
        m_timer.Start(static_cast<int>(kPollInterval.count()));
    }
    m_deadline = m_clock() + kWaitLimit;
    return true;
}

void CompanionLauncher::PollWait()
{
    // The deadline is tested first, so a poll at or after it ends the wait without another try.
    // Since it is looked at only on a poll, the wait can run slightly past its limit.
    if (m_waiting && (m_clock() >= m_deadline || ActivateCompanion()))
        EndWait();
}

void CompanionLauncher::EndWait()
{
    m_timer.Stop();
    m_waiting = false;
    m_host.ShowWaitCursor(false);
}

void CompanionLauncher::OnLaunchCompanion()
{
    if (m_programs.IsCompanionAvailable()) {
        LaunchCompanion(true);
        return;
    }
    if (AskUser(PromptYesNo | PromptIconQuestion, kStrLocateCompanion) != AnswerYes)
        return;
    FileChoice choice;
    choice.title = LoadResourceString(kStrLocateCompanionTitle);
    // A cancelled chooser gives an empty path, which SetUpCompanion does not store. The
    // availability check that follows decides what happens next, not the choice itself.
    m_programs.SetUpCompanion(GetUserPrompt().ChooseFile(choice).value_or(wxString()));
    if (m_programs.IsCompanionAvailable())
        LaunchCompanion(true);
    else
        AskUser(PromptOk, kStrCompanionStillMissing);
}

void CompanionLauncher::LaunchHelperOnMedia(const wxString& firstClipPath)
{
    if (firstClipPath.empty())
        return;
    const wxString helper = m_programs.HelperProgramPath();
    if (const int error = m_launcher.Start(helper, {firstClipPath}); error != 0)
        AskUser(PromptOk, kStrProgramNotStarted, error, helper);
}

void CompanionLauncher::RunLocatedProgram(const std::vector<wxString>& arguments, bool minimizeFrame)
{
    wxString path;
    if (m_programs.GetLocatedProgramPath(&path))
        m_launcher.Start(path, arguments);
    if (minimizeFrame)
        m_host.MinimizeFrame();
}

void CompanionLauncher::OnRunLocatedProgram()
{
    RunLocatedProgram({kLocatedProgramArgument}, true);
}
