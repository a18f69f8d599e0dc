#pragma once
// The editor's application object: runs the start-up plan on the UI thread (data
// folder, profile, UI services, splash, main window, hotkeys, placement, the
// hand-off socket, the file named on the command line) and tidies up at exit.
#include <memory>

#include <wx/app.h>

#include "app/startup/StartupCommandLine.h"

class MainFrame;
class InactivityPoller;
class ProfileStore;
class SplashWindow;
class UiDispatcher;
class UserPrompt;

class ApplicationObject : public wxApp {
public:
    explicit ApplicationObject(StartupCommandLine commandLine);
    ~ApplicationObject() override;

    bool OnInit() override;
    int OnExit() override;
    // Every user input restarts the idle clocks of the inactivity service.
    int FilterEvent(wxEvent& event) override;

private:
    // Whether the command line leaves the splash to show: the quiet switch (-Q) keeps it
    // away, as the unattended modes do.
    bool WantsSplash() const;
    void ShowSplash();
    void HandleFirstFile();

    StartupCommandLine m_commandLine;
    std::unique_ptr<ProfileStore> m_profile;
    std::unique_ptr<UiDispatcher> m_dispatcher;
    std::unique_ptr<UserPrompt> m_prompt;
    std::unique_ptr<InactivityPoller> m_inactivityPoller;
    SplashWindow* m_splash = nullptr;
    MainFrame* m_frame = nullptr;
};

// Runs the editor for an already parsed command line: hands it to a running
// instance when there is one (no display needed), else starts the window system.
// The process's exit code.
int RunEditor(int argc, char** argv, const StartupCommandLine& commandLine);
