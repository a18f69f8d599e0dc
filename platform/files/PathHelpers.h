#pragma once
// Small helpers on POSIX paths that the whole editor uses. Folder texts that these
// helpers hand out end in a separator, so that a file name can be appended directly.
#include <filesystem>
#include <string>
#include <string_view>

#include <wx/string.h>

// Paths on this system are bytes, mostly UTF-8. A path text holds them as they are:
// UTF-8 as its characters, and each byte that is not part of UTF-8 as a character of
// its own (from a private-use range), so that every name on disk has a text that gives
// back the same bytes.
// The bytes of a path text, as system calls take them.
std::string PathBytes(const wxString& path);
// The path text of bytes the system gave (a command-line argument, a folder entry).
wxString PathFromBytes(std::string_view bytes);
// Has the toolkit's own file functions (wxFileName, wxFile) take path texts the same
// way. Once, at start-up, before any thread uses them.
void UseBytePathTexts();

// The file-system path of a path text.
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
