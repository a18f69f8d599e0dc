#pragma once
// The test's display as the X server has it: mouse wheel turns as a mouse gives them
// (the toolkit's input simulator has no wheel), and the pixels shown on the screen.
#include <wx/gdicmn.h>
#include <wx/image.h>

// Moves the pointer to screen and turns the wheel notches steps (positive: away from
// the user), with Ctrl held down while control is set.
void TurnWheelAt(wxPoint screen, int notches, bool control);
// The pixels the screen shows in area, read back from the X server.
wxImage ScreenPicture(const wxRect& area);
