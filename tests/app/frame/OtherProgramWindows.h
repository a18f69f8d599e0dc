#pragma once
// Windows of another program on the test's display, and the toolkit's own tooltip
// windows, found through the X server (wx knows only the windows of its own process).
#include <optional>
#include <string>

#include <wx/gdicmn.h>

struct OtherWindow {
    unsigned long id = 0; // the X window
    wxRect rect;          // on the screen
};

// The shown top-level window titled title; nothing while there is none.
std::optional<OtherWindow> FindShownTopWindow(const std::string& title);
// Gives the window the keyboard focus, as a window manager does when it is clicked.
void FocusOtherWindow(const OtherWindow& window);
// Whether a tooltip window is on the screen (a shown window of the tooltip type).
bool IsTooltipShown();
