#pragma once
// The path of a package file to write, as the user typed it: its extension made the
// package's, and refused when it is empty, not a full path, or has no name before the
// extension.
#include <wx/string.h>

struct PackagePath {
    wxString path;    // with the package extension
    int refusal = 0;  // the string of the message, 0 when the path can be used
    int detail = 0;   // a second string that says what is wrong with the name
};

// extension without its dot.
PackagePath CheckPackagePath(const wxString& text, const wxString& extension);
