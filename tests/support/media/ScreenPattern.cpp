/*
 * Shows a two-coloured window through plain Xlib calls. The constructor opens the display, builds
 * a red parent with a blue child over its right half and returns once the server has had time to
 * paint them. Without a display m_display stays null, and the other methods do nothing.
 */
#include "tests/support/media/ScreenPattern.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

ScreenPattern::ScreenPattern(int left, int top, int width, int height)
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = 0xFF0000;
    m_window = XCreateWindow(m_display, DefaultRootWindow(m_display), left, top, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                             CWOverrideRedirect | CWBackPixel, &attributes);
    attributes.background_pixel = 0x0000FF;
    // The child takes what the halving leaves, so odd widths are covered: 101 gives red 50 and
    // blue 51.
    XCreateWindow(m_display, m_window, width / 2, 0, static_cast<unsigned>(width - width / 2),
                  static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent, CWBackPixel,
                  &attributes);
    // A mapped child stays invisible until its parent is mapped, so both colours appear together.
    XMapSubwindows(m_display, m_window);
    XMapRaised(m_display, m_window);
    XSync(m_display, False);
    // The server paints the backgrounds once it has handled the mapping.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void ScreenPattern::MoveTo(int left, int top)
{
    if (!m_display)
        return;
    XMoveWindow(m_display, m_window, left, top);
    XSync(m_display, False);
}

ScreenPattern::~ScreenPattern()
{
    if (!m_display)
        return;
    // Destroying the parent destroys the blue child with it.
    XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
}
