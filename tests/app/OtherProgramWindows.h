#pragma once
// Windows of another program on the test's display, and the tool kit's tips, found
// through the X server (wx knows only the windows it made itself).
#include <optional>
#include <string>

#include <wx/gdicmn.h>

struct OtherWindow {
    unsigned long id = 0; // the X window
    wxRect rect;          // on the screen
};

// The shown top-level window titled title; nothing while there is none.
std::optional<OtherWindow> FindShownTopWindow(const std::string& title);
// Whether a tool tip is on the screen (a tip shown by the tool kit for a window's
// SetToolTip is a window of its own).
bool IsTooltipShown();
// Gives the window the keyboard focus, as a window manager does when it is clicked.
void FocusOtherWindow(const OtherWindow& window);
