#pragma once
// The tool tip of a control: the part after the line break of the string whose id is
// the control's (the part before it is the status-bar prompt).
#include <wx/string.h>

// False when id is 0, the string is missing or has no tool-tip part.
bool FillToolTipText(int id, wxString* text);
