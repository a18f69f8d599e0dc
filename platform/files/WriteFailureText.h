#pragma once
// What the user is told when a file cannot be written: a full disk (or a used-up quota)
// is named as such, with the file; other failures give the system's reason.
#include <wx/string.h>

// error: the errno value of the failed write.
wxString WriteFailureText(const wxString& path, int error);
