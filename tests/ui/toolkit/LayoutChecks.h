#pragma once
// Checks that a window's controls lie inside it, do not overlap their siblings, have
// at least the room their texts need, and can be scrolled into sight; and pictures of
// windows for the eye.
#include <wx/string.h>

class wxWindow;

// Every shown control of window, at every depth.
void ExpectNothingClippedOrOverlapping(wxWindow& window, const wxString& where);
// Every shown control inside window can be brought into sight: it lies within the
// client area of each window it sits in up to window itself, or within the scrolled
// area of one that scrolls; and a window whose controls do not fit shows its bars.
void ExpectEveryControlInReach(wxWindow& window, const wxString& where);
// Saves a picture of the top-level window (its frame included) as a PNG in the
// folder named by FW_WIZARD_SHOTS, when that is set.
void SaveWindowPicture(wxWindow& window, const wxString& name);
