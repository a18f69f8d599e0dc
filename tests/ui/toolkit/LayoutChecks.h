#pragma once
// Checks that a window's controls lie inside it, do not overlap their siblings and
// have at least the room their texts need; and pictures of windows for the eye.
#include <wx/string.h>

class wxWindow;

// Every shown control of window, at every depth.
void ExpectNothingClippedOrOverlapping(wxWindow& window, const wxString& where);
// Saves a picture of the top-level window (its frame included) as a PNG in the
// folder named by FW_WIZARD_SHOTS, when that is set.
void SaveWindowPicture(wxWindow& window, const wxString& name);
