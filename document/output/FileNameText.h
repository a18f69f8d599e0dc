#pragma once
// Text operations on file names that the production naming rules share. None of
// them touches the file system.
#include <wx/string.h>

// path with its extension (after the last dot of its file-name part, a leading dot
// not counting) replaced by extension, or with "." + extension appended when it has
// none. extension is given without its dot.
wxString SetFileExtension(const wxString& path, const wxString& extension);
// The extension of path's file-name part, without its dot; empty when it has none.
wxString GetFileExtension(const wxString& path);
// path up to its extension's dot (the whole path when it has no extension).
wxString StripFileExtension(const wxString& path);
// True when the file-name part of path has an extension.
bool HasFileExtension(const wxString& path);
// path with every run of separators made one and "." components dropped; a folder
// text keeps its trailing separator.
wxString NormalizePath(const wxString& path);
