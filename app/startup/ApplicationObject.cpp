/*
 * Starts the editor, runs it as a single instance and takes it down again. RunEditor first offers
 * the command line to an instance already running and starts the toolkit only when there is none.
 * OnInit then installs the shared services, builds the main window, claims the hand-off socket and
 * opens the first file or the welcome screen. The services are reached through global pointers
 * whose objects this class owns, so OnInit sets them before anything uses them and OnExit clears
 * them.
 */
#include "app/startup/ApplicationObject.h"

#include <cstdio>
#include <vector>

#include <wx/image.h>

#include "app/frame/MainFrame.h"
#include "app/startup/HandOffSender.h"
#include "app/startup/RuntimeVersionCheck.h"
#include "app/startup/SplashWindow.h"
#include "app/startup/StartupModes.h"
#include "app/startup/WelcomeScreen.h"
#include "document/project/ProjectFormat.h"
#include "document/view/ProgressDialogRun.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/handoff/HandOffSocket.h"
#include "platform/profile/ProfileStore.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/SplashCommandLine.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/toolkit/services/InactivityPoller.h"
#include "ui/toolkit/drawing/UiFont.h"
#include "ui/toolkit/services/WxUiDispatcher.h"
#include "ui/toolkit/services/WxUserPrompt.h"

namespace {

constexpr int kStrNoDataFolder = 519;
constexpr int kStrFolderNotWatched = 27049;
constexpr int kSplashTimeoutMs = 30000;
const wxString kSplashImage = "splash.png";
// The switch that keeps the splash away (written -Q; letter case counts).
const wxString kQuietSwitch = "Q";

} // namespace

ApplicationObject::ApplicationObject(StartupCommandLine commandLine) : m_commandLine(std::move(commandLine))
{
    SetAppName("framewright"); // names the settings and data folders
    SetAppDisplayName("Framewright");
}

ApplicationObject::~ApplicationObject() = default;

bool ApplicationObject::OnInit()
{
    wxInitAllImageHandlers();
    m_dispatcher = std::make_unique<WxUiDispatcher>();
    SetUiDispatcher(m_dispatcher.get());
    // The prompt is installed ahead of the steps that can fail, since the data folder error just
    // below is already shown through it.
    m_prompt = std::make_unique<WxUserPrompt>();
    SetUserPrompt(m_prompt.get());
    // Returning false from OnInit ends the program without entering the main loop.
    if (!CheckRuntimeVersion())
        return false;

    wxString error;
    if (!CreateFolderPath(GetDataFolder(), &error)) {
        GetUserPrompt().Ask(FormatResourceString(kStrNoDataFolder, error), PromptOk | PromptIconError);
        return false;
    }
    // The profile has to be open before the main window is built, which takes a reference to it
    // and must not outlive it.
    m_profile = OpenFileProfile();
    SetProfile(m_profile.get());
    CreateUiFont();
    InstallProgressDialogRuns();
    InstallTimelineRendererFactory();

    const wxString& mode = m_commandLine.m_strMode;
    const bool unattended = StartupModes::IsUnattended(mode);
    if (!unattended && WantsSplash())
        ShowSplash();

    m_frame = new MainFrame(*m_profile);
    SetTopWindow(m_frame);
    // The program ends with its main window, whatever other windows are left.
    m_frame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        // Destroy events of child windows travel up to the frame as well. Without this test, the
        // end of any such child would quit the program.
        if (event.GetEventObject() == m_frame) {
            // Cleared so that nothing later in the shutdown reaches the destroyed frame through
            // this pointer.
            m_frame = nullptr;
            ExitMainLoop();
        }
        event.Skip();
    });
    m_frame->InitHotkeys();
    m_frame->UseProjectDialogs();
    // Two starts can both find no running instance in RunEditor. The socket decides between them
    // here, and the one that comes too late learns it from OtherInstance.
    const auto started = m_frame->StartHandOff(GetHandOffSocketPath(), &error);
    if (started == HandOffServer::StartResult::OtherInstance) {
        // Another instance started at the same moment: hand over to it instead.
        CloseSplash(m_splash);
        // This start gives up its own window; its command line goes to the instance that holds the
        // socket, and a failure to deliver it is reported on stderr.
        m_frame->Destroy();
        wxString message;
        if (HandOffToRunningInstance(m_commandLine, GetHandOffSocketPath(), &message) != HandOffOutcome::HandedOver)
            std::fprintf(stderr, "%s\n", message.utf8_string().c_str());
        return false;
    }
    // A failed hand-off server is only reported: the editor goes on, but later starts cannot pass
    // their files to it.
    if (started == HandOffServer::StartResult::Failed)
        std::fprintf(stderr, "framewright: no single-instance hand-off: %s\n", error.utf8_string().c_str());

    CloseSplash(m_splash);
    // Unattended and hidden starts leave the window placement alone.
    if (!unattended && !StartupModes::Is(mode, StartupModes::kHidden)) {
        m_frame->RestoreWindowPlacement();
        m_frame->Update();
    }
    m_inactivityPoller = std::make_unique<InactivityPoller>(GetInactivityTimers());
    HandleFirstFile();
    // Shown only when a user is present and no file was named. CallAfter puts it off until the
    // event loop runs, so OnInit can finish first.
    if (!unattended && m_commandLine.GetAbsoluteFileName().empty())
        m_frame->CallAfter([this] {
            WelcomeScreen(*m_profile, *m_frame).Show(m_frame, m_frame->GetSettings().general.recentProjects);
        });
    return true;
}

// The toolkit passes events through here before their handlers, so input to any window of the
// program restarts the inactivity timers. Event_Skip lets normal processing go on.
int ApplicationObject::FilterEvent(wxEvent& event)
{
    if (IsUserInputForInactivity(event))
        GetInactivityTimers().ResetAll();
    return Event_Skip;
}

bool ApplicationObject::WantsSplash() const
{
    SplashCommandLine splashLine;
    const wxArrayString arguments = argv.GetArguments();
    // The first argument is the program's own name and is skipped; the test for an empty list
    // keeps the start from moving past its end.
    ParseCommandLine(std::vector<wxString>(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end()),
                     splashLine);
    return !splashLine.LookupMappedString(kQuietSwitch);
}

void ApplicationObject::ShowSplash()
{
    m_splash = new SplashWindow(GetShippedDataFolder() + kSplashImage, kSplashTimeoutMs,
                                SplashWindow::kCloseOnInput, &m_splash);
    // Let the picture paint before the main window is built.
    if (m_splash->HasImage())
        Yield(true);
}

// Runs once the frame is fully set up, since both ways of opening go through it. In watch mode the
// name on the command line is a folder to watch, not a file to open.
void ApplicationObject::HandleFirstFile()
{
    const wxString file = m_commandLine.GetAbsoluteFileName();
    if (file.empty())
        return;
    if (StartupModes::Is(m_commandLine.m_strMode, StartupModes::kWatch)) {
        // A folder that cannot be watched is reported to the user, but the editor stays open.
        if (!m_frame->SetWatchFolder(file, m_commandLine.m_strModeArgument))
            GetUserPrompt().Ask(FormatResourceString(kStrFolderNotWatched, file), PromptOk | PromptIconError);
        return;
    }
    // Files go the way a second start's files go, so both are opened alike.
    m_frame->RequestOpenFile({file, m_commandLine.m_bFollowUpProduce, m_commandLine.m_bFollowUpHelper});
}

int ApplicationObject::OnExit()
{
    // The poller goes first, so no inactivity check runs while the rest is taken down.
    m_inactivityPoller.reset();
    DestroyHintWindow();
    // Writes out pending settings while the profile is still there.
    if (m_profile)
        m_profile->Flush();
    // The global pointers are cleared while their objects still exist; those objects go later,
    // with the members of this class. Clearing them keeps late callers from reaching a destroyed
    // service.
    SetProfile(nullptr);
    SetUserPrompt(nullptr);
    SetUiDispatcher(nullptr);
    return wxApp::OnExit();
}

int RunEditor(int argc, char** argv, const StartupCommandLine& commandLine)
{
    wxString message;
    // Asking comes before wxEntry, so a start that only passes on its files never builds a window.
    // A failed hand-over ends with exit code 1 instead of opening a second editor.
    switch (HandOffToRunningInstance(commandLine, GetHandOffSocketPath(), &message)) {
    case HandOffOutcome::HandedOver: return 0;
    case HandOffOutcome::Failed:
        std::fprintf(stderr, "%s\n", message.utf8_string().c_str());
        return 1;
    case HandOffOutcome::NoInstance: break;
    }
    // The object is set before wxEntry so that the toolkit runs this one, with its command line,
    // instead of creating its own; the toolkit also deletes it at the end.
    wxApp::SetInstance(new ApplicationObject(commandLine));
    return wxEntry(argc, argv);
}
