#pragma once
// The characters a name may hold when it becomes part of produced files: one allowed
// set (the string table's), and among those a few that file names cannot take.
#include <wx/string.h>

// The characters of name outside the allowed set, each once, in the order they first
// occur; empty when every character is allowed.
wxString DisallowedNameCharacters(const wxString& name);
// True when name passes both rules; otherwise the user has been told why (characters
// outside the allowed set first) and the answer is false.
bool CheckOutputNameCharacters(const wxString& name);
