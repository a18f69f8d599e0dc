#pragma once
// Files of the checked media extension, the kind the program writes itself, are
// also checked for being playable before their clips are kept or placed; the user
// decides whether one that is not is used anyway.
#include <wx/string.h>

// Whether path ends with the checked media extension (compared without regard to case).
bool HasCheckedMediaExtension(const wxString& path);
// Whether the media of path can be used: the probe reads it, and its pictures, if it
// has any, decode.
bool CheckMediaFile(const wxString& path);
// A file of the checked extension that fails the media check.
bool IsUnusableCheckedMedia(const wxString& path);
