#pragma once
// Starts another program: its absolute path and arguments as a vector, never through
// a shell, so no name or argument can change what runs. The program runs on its own;
// nobody waits for it.
#include <memory>
#include <vector>

#include <wx/string.h>

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // 0 once started, else the system's error number (ENOENT, EACCES, ...).
    virtual int Start(const wxString& program, const std::vector<wxString>& arguments) = 0;
};

// The launcher of the process: starts programs given by absolute path only.
std::unique_ptr<ProgramLauncher> CreateProcessLauncher();
