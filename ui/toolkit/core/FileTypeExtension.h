#pragma once
// Keeps a typed file name in step with the file type chosen in a save dialog.
#include <vector>

#include <wx/string.h>

// name with its extension replaced by extensions[filterIndex - 1] (filter indexes
// count from 1); name unchanged when it is empty or the index is outside the list.
wxString ReplaceExtensionForFilter(const wxString& name, int filterIndex, const std::vector<wxString>& extensions);
