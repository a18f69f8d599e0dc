#pragma once
// The file-list wizard's check of the files it was given, before any is produced: a
// project file must be readable and hold the item list of its format version; a file
// that is gone cannot be produced either. Each failed file is listed, and the check
// goes on with the next file whatever one file held.
#include <vector>

#include <wx/string.h>

// Whether path names a project file (by its extension).
bool IsProjectFileName(const wxString& path);

struct FileListCheckResult {
    std::vector<bool> failed; // per file, in list order
    wxString message;         // the question naming the failed files; empty when none failed
};
FileListCheckResult CheckListedFiles(const std::vector<wxString>& paths);

// The names, one a line, at most a message's worth, with a continuation line when
// there are more.
wxString ListedNames(const std::vector<wxString>& names);
