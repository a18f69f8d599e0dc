/*
 * Decides where requests to show a finished production go: to the launcher that was set, else to
 * the installed default, else to an opener built here.
 */
#include "document/output/ResultLauncher.h"

#include "platform/shell/ProgramStart.h"

namespace {

ResultLauncher* g_launcher = nullptr;
ResultLauncher* g_defaultLauncher = nullptr;

} // namespace

bool DesktopOpener::OpenFile(const wxString& path) { return StartProgram(OpenerProgram, {path}); }

bool DesktopOpener::OpenAddress(const wxString& address) { return StartProgram(OpenerProgram, {address}); }

bool DesktopOpener::StartProgram(const wxString& program, const std::vector<wxString>& arguments)
{
    return StartDetachedProgram(program, arguments) == 0;
}

void SetResultLauncher(ResultLauncher* launcher) { g_launcher = launcher; }

void SetDefaultResultLauncher(ResultLauncher* launcher) { g_defaultLauncher = launcher; }

ResultLauncher& GetResultLauncher()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid when nothing is installed.
    static DesktopOpener opener;
    if (g_launcher)
        return *g_launcher;
    return g_defaultLauncher ? *g_defaultLauncher : opener;
}
