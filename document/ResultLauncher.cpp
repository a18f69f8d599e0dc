/*
 * Opens files and addresses by starting the desktop's opener program, behind a launcher that can
 * be swapped.
 */
#include "document/ResultLauncher.h"

#include <wx/utils.h>

namespace {

ResultLauncher* g_launcher = nullptr;

} // namespace

bool DesktopOpener::OpenFile(const wxString& path) { return StartProgram(OpenerProgram, {path}); }

bool DesktopOpener::OpenAddress(const wxString& address) { return StartProgram(OpenerProgram, {address}); }

bool DesktopOpener::StartProgram(const wxString& program, const std::vector<wxString>& arguments)
{
    if (program.empty())
        return false;
    // Holds pointers into the strings, which outlive the call; the list must end with a null.
    std::vector<const wchar_t*> argv;
    argv.push_back(program.wc_str());
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}

// The launcher is not owned and must outlive its use; null brings the desktop opener back.
void SetResultLauncher(ResultLauncher* launcher) { g_launcher = launcher; }

ResultLauncher& GetResultLauncher()
{
    static DesktopOpener opener;
    return g_launcher ? *g_launcher : opener;
}
