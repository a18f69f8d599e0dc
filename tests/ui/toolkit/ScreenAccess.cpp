/*
 * Speaks to the X server directly: one function injects pointer, wheel and key events through
 * XTest, the other copies pixels from the root window. Without an X display the first does nothing
 * and the second returns its picture unfilled.
 */
#include "tests/ui/toolkit/ScreenAccess.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

void TurnWheelAt(wxPoint screen, int notches, int modifiers, wxOrientation axis)
{
    Display* display = wxGetX11Display();
    if (!display)
        return;
    std::vector<KeyCode> held;
    for (const auto& [modifier, key] : {std::pair{wxMOD_CONTROL, XK_Control_L}, std::pair{wxMOD_SHIFT, XK_Shift_L}})
        if (modifiers & modifier)
            held.push_back(XKeysymToKeycode(display, key));
    // Screen -1 means the one the pointer is on. The pointer moves first because wheel buttons go
    // to the window beneath it.
    XTestFakeMotionEvent(display, -1, screen.x, screen.y, CurrentTime);
    for (const KeyCode key : held)
        XTestFakeKeyEvent(display, key, True, CurrentTime);
    // Buttons 4 and 5 are the wheel's steps away from and towards the user, 6 and 7 its
    // steps to the left and right.
    const unsigned int towardsStart = axis == wxVERTICAL ? 4 : 6;
    // For example, -3 on the vertical axis gives button 5 pressed and released three times, and 2
    // on the horizontal axis gives button 6 twice. With 0 the loop below sends nothing.
    const unsigned int button = notches > 0 ? towardsStart : towardsStart + 1;
    for (int step = 0; step < std::abs(notches); ++step) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    // A key left down would stay pressed for all later input on this display.
    for (const KeyCode key : held)
        XTestFakeKeyEvent(display, key, False, CurrentTime);
    // Xlib buffers requests, so without the flush the events could stay in this process.
    XFlush(display);
}

wxImage ScreenPicture(const wxRect& area)
{
    wxImage picture(area.width, area.height);
    Display* display = wxGetX11Display();
    if (!display || area.IsEmpty())
        return picture;
    // Waits until the server has handled the drawing already requested, so that the copy includes
    // it.
    XSync(display, False);
    XImage* shown = XGetImage(display, DefaultRootWindow(display), area.x, area.y,
                              static_cast<unsigned int>(area.width), static_cast<unsigned int>(area.height), AllPlanes,
                              ZPixmap);
    if (!shown)
        return picture;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            // Reads eight bits per channel with red highest: 0x336699 becomes 51, 102, 153.
            const unsigned long pixel = XGetPixel(shown, x, y);
            picture.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    XDestroyImage(shown);
    return picture;
}
