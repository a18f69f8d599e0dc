/*
 * Sends pointer, key and wheel events through the XTest extension and reads screen pixels back
 * into a wxImage, both over the toolkit's own X connection.
 */
#include "tests/app/timeline/ScreenAccess.h"

#include <cstdlib>

#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

void TurnWheelAt(wxPoint screen, int notches, bool control)
{
    Display* display = wxGetX11Display();
    if (!display)
        return;
    const KeyCode controlKey = XKeysymToKeycode(display, XK_Control_L);
    XTestFakeMotionEvent(display, -1, screen.x, screen.y, CurrentTime);
    if (control)
        XTestFakeKeyEvent(display, controlKey, True, CurrentTime);
    // Buttons 4 and 5 are the wheel's steps away from and towards the user.
    const unsigned int button = notches > 0 ? 4 : 5;
    // Each notch is a press and release pair, so -3 sends three pairs of button 5, while 0 sends
    // none but still moves the pointer.
    for (int step = 0; step < std::abs(notches); ++step) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    if (control)
        XTestFakeKeyEvent(display, controlKey, False, CurrentTime);
    // Xlib buffers requests; this sends them without waiting for the server to process them.
    XFlush(display);
}

wxImage ScreenPicture(const wxRect& area)
{
    wxImage picture(area.width, area.height);
    Display* display = wxGetX11Display();
    if (!display || area.IsEmpty())
        return picture;
    // Waits until the server has handled the requests already queued on this connection, so their
    // drawing can show in the picture.
    XSync(display, False);
    XImage* shown = XGetImage(display, DefaultRootWindow(display), area.x, area.y,
                              static_cast<unsigned int>(area.width), static_cast<unsigned int>(area.height), AllPlanes,
                              ZPixmap);
    if (!shown)
        return picture;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            // Reads eight bits per channel with red highest: 0xC02020 becomes 192, 32, 32.
            const unsigned long pixel = XGetPixel(shown, x, y);
            picture.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    XDestroyImage(shown);
    return picture;
}
