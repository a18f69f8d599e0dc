/*
 * Finds another program's window by its exact title and gives it the input focus, with direct Xlib
 * calls on the display connection wxWidgets uses. The search covers the root window's direct
 * children and stops at the first viewable match, whose id the focus call needs.
 */
#include "tests/app/OtherProgramWindows.h"

#include <wx/utils.h>

#include <X11/Xlib.h>

std::optional<OtherWindow> FindShownTopWindow(const std::string& title)
{
    Display* display = wxGetX11Display();
    if (!display)
        return std::nullopt;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<OtherWindow> found;
    for (unsigned int index = 0; index < count && !found; ++index) {
        char* name = nullptr;
        if (!XFetchName(display, children[index], &name) || !name)
            continue;
        const bool named = title == name;
        // The title is compared beforehand because this frees the name.
        XFree(name);
        XWindowAttributes attributes;
        if (named && XGetWindowAttributes(display, children[index], &attributes) &&
            attributes.map_state == IsViewable)
            found = OtherWindow{children[index],
                                wxRect(attributes.x, attributes.y, attributes.width, attributes.height)};
    }
    if (children)
        XFree(children);
    return found;
}

void FocusOtherWindow(const OtherWindow& window)
{
    Display* display = wxGetX11Display();
    XRaiseWindow(display, window.id);
    XSetInputFocus(display, window.id, RevertToPointerRoot, CurrentTime);
    // Sends the buffered requests now, as no reply is awaited.
    XFlush(display);
}
