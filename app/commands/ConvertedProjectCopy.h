#pragma once
// The copy of a project saved by an older version that the editor converts, leaving
// the user's file as it was: "<title> (converted).fwp" beside it, or, while that name
// is taken, "<title> (converted 1).fwp", "<title> (converted 2).fwp" and so on.
#include <wx/string.h>

class ConvertedProjectCopy {
public:
    // How many numbered names are tried before giving up.
    static constexpr int kMaxNumberedNames = 100;

    // The converted name of projectPath (number 0: the plain name).
    static wxString NameFor(const wxString& projectPath, int number = 0);
    // Copies projectPath to its converted name without replacing any file; the copy's
    // path, or empty when none could be made (then the user chooses a name).
    static wxString MakeBeside(const wxString& projectPath);
    // Copies source to target, replacing a file the user chose to replace.
    static bool CopyTo(const wxString& source, const wxString& target);
};
