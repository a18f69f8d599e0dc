#pragma once
// Names of entries inside an archive: relative paths with '/' separators that stay
// inside the folder they are extracted to.
#include <wx/string.h>

// True for a relative name whose components are neither empty, "." nor "..", with no
// backslash, drive prefix or NUL; a trailing '/' (a folder entry) is allowed.
bool IsSafeArchiveEntryName(const wxString& name);

// The entry name of a file stored from a folder: its path relative to folder with
// '/' separators, or an empty text when the file does not lie inside folder.
wxString EntryNameRelativeTo(const wxString& filePath, const wxString& folder);
