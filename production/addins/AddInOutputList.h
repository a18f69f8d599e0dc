#pragma once
// The files that belong with a produced file, as the add-in that works on it is told
// them. A list file in the file's folder may name them: a markup document whose list
// element holds one entry per file, by name or by path in that folder. The list
// counts only when it names the file itself; otherwise the file stands alone.
#include <vector>

#include <wx/string.h>

namespace AddInOutputList {

inline constexpr const char* kFileName = "addin-outputs.xml";
inline constexpr const char* kListElement = "OutputList";
inline constexpr const char* kEntry = "Output";

// The names of the files that go with the file at path; folder is path's folder,
// normalised and ending in a separator. The list's entries lose folder at their front;
// the list itself and entries that do not name a file directly in folder are left out.
std::vector<wxString> OutputNamesFor(const wxString& path, const wxString& folder);

} // namespace AddInOutputList
