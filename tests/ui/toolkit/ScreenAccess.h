#pragma once
// The test's display as the X server has it: mouse wheel turns as a mouse gives them
// (the toolkit's input simulator has no wheel), and the pixels shown on the screen.
#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

// Moves the pointer to screen and turns the wheel notches steps towards the start
// (positive: away from the user, or to the left when turned sideways; negative: the
// other way), with the modifiers (wxMOD_CONTROL, wxMOD_SHIFT) held down.
void TurnWheelAt(wxPoint screen, int notches, int modifiers = wxMOD_NONE, wxOrientation axis = wxVERTICAL);
// The pixels the screen shows in area, read back from the X server.
wxImage ScreenPicture(const wxRect& area);
