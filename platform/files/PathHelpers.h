#pragma once
// Small helpers on POSIX paths that the whole editor uses. Folder texts that these
// helpers hand out end in a separator, so that a file name can be appended directly.
#include <filesystem>

#include <wx/string.h>

// The file-system path of a path text (UTF-8 on this system).
std::filesystem::path ToFsPath(const wxString& path);

// True when path names an existing file that is not a folder (links followed).
bool FileExists(const wxString& path);
// True when path names an existing folder (links followed).
bool FolderExists(const wxString& path);

// Splits the file-name part of path into its title and its extension (without the
// dot). The extension is what follows the last dot; a name that starts with its only
// dot (".profile") has none. Either output may be null.
void SplitFileTitle(const wxString& path, wxString* title, wxString* extension);
// Splits path at its last separator: folder keeps the separator, name is the rest.
// A path without a separator is all name. Either output may be null.
void SplitFolderAndName(const wxString& path, wxString* folder, wxString* name);
// The part of path after its last separator.
wxString GetFileNameOfPath(const wxString& path);
// The part of path up to and with its last separator ("" when it has none).
wxString GetFolderOfPath(const wxString& path);
// Whether name, taken from outside (an archive, a package's description), names one
// file directly inside a folder: not empty, not "." or "..", and without a separator
// of this or another system or a NUL.
bool IsPlainFileName(const wxString& name);

// Creates the folder and its missing parents; true when the folder exists afterwards.
// On failure, error (when given) receives the system's reason.
bool CreateFolderPath(const wxString& path, wxString* error = nullptr);
// path with one separator at its end.
wxString WithTrailingSeparator(const wxString& path);
