#pragma once
// Starts another program with its arguments as a vector, never through a shell, so no
// name or argument can change what runs. The program runs on its own and is reaped
// when it ends; nobody waits for it.
#include <vector>

#include <wx/string.h>

// 0 once started, else the system's error number (ENOENT, EACCES, ...). An absolute
// program path is run as it is; a bare name is looked up on PATH.
int StartDetachedProgram(const wxString& program, const std::vector<wxString>& arguments);
