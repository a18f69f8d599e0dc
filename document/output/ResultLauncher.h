#pragma once
// How a finished production is shown to the user: through the desktop (the default
// application of a file, the web browser, a named program) or in the result popup.
// Programs are started with an argument list, never through a shell, so no output
// name can change what is run. The window side installs a launcher with the popup;
// without one, files and pages go to the desktop opener and no popup is shown.
#include <vector>

#include <wx/string.h>

class ResultLauncher {
public:
    virtual ~ResultLauncher() = default;
    // Each: true when the desktop accepted the request.
    virtual bool OpenFile(const wxString& path) = 0;
    virtual bool OpenAddress(const wxString& address) = 0;
    virtual bool StartProgram(const wxString& program, const std::vector<wxString>& arguments) = 0;
    // The popup showing content (width x height; 0 x 0: its own size) and the files
    // the production made; a popup shown before is replaced.
    virtual void ShowPopup(const wxString& content, int width, int height, const std::vector<wxString>& files) = 0;
};

// The desktop opener without a window system: starts the opener program with the
// path as its one argument, and shows no popup.
class DesktopOpener : public ResultLauncher {
public:
    static constexpr const char* OpenerProgram = "xdg-open";
    bool OpenFile(const wxString& path) override;
    bool OpenAddress(const wxString& address) override;
    bool StartProgram(const wxString& program, const std::vector<wxString>& arguments) override;
    void ShowPopup(const wxString&, int, int, const std::vector<wxString>&) override {}
};

// The launcher in use (not owned); null restores the default one.
void SetResultLauncher(ResultLauncher* launcher);
// The launcher used while none is set (not owned): the program with windows installs
// its own; null restores the desktop opener.
void SetDefaultResultLauncher(ResultLauncher* launcher);
ResultLauncher& GetResultLauncher();
