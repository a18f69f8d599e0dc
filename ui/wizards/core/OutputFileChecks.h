#pragma once
// The output file page's checks of the name and folder the user gives, and the test
// that no output would be written over one of the project's own media files.
#include <optional>
#include <vector>

#include <wx/string.h>

struct OutputFileProblem {
    enum class Field { Name, Folder };
    Field field;
    wxString message;
};

// Name checks: not empty, no control characters, not starting with a dot, no folder
// separator, not ending with two dots, and short enough for a file name. With
// checkCharacters false the allowed-character rule is left to the caller (the add-in
// road's own check).
std::optional<OutputFileProblem> CheckOutputName(const wxString& name, bool checkCharacters = true);
// Folder checks: given, a full path, and not an existing file.
std::optional<OutputFileProblem> CheckOutputFolder(const wxString& folder);
// Whether folder + name fits the system's longest path.
std::optional<OutputFileProblem> CheckOutputPathLength(const wxString& folder, const wxString& name);

// The first of outputs that is the same file as one of mediaFiles (paths compared
// after resolving links, dots and repeated separators), or none.
std::optional<wxString> FindOutputOverMedia(const std::vector<wxString>& outputs,
                                            const std::vector<wxString>& mediaFiles);
