#pragma once
// A command's menu text made fit for a tooltip or a message: without its shortcut,
// its mnemonic marker or its trailing ellipsis.
#include <wx/string.h>

wxString TrimCommandText(wxString text, bool dropAmpersand, bool dropShortcut, bool dropTail);
