#include "tests/app/OtherProgramWindows.h"

#include <functional>

#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Visits the shown top-level windows of the display until visit answers true.
void VisitShownTopWindows(Display* display, const std::function<bool(Window, const XWindowAttributes&)>& visit)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return;
    for (unsigned int index = 0; index < count; ++index) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[index], &attributes) && attributes.map_state == IsViewable &&
            visit(children[index], attributes))
            break;
    }
    if (children)
        XFree(children);
}

} // namespace

std::optional<OtherWindow> FindShownTopWindow(const std::string& title)
{
    Display* display = wxGetX11Display();
    if (!display)
        return std::nullopt;
    std::optional<OtherWindow> found;
    VisitShownTopWindows(display, [&](Window window, const XWindowAttributes& attributes) {
        char* name = nullptr;
        if (!XFetchName(display, window, &name) || !name)
            return false;
        const bool named = title == name;
        XFree(name);
        if (named)
            found = OtherWindow{window, wxRect(attributes.x, attributes.y, attributes.width, attributes.height)};
        return named;
    });
    return found;
}

bool IsTooltipShown()
{
    Display* display = wxGetX11Display();
    if (!display)
        return false;
    const Atom typeProperty = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom tooltipType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
    bool shown = false;
    VisitShownTopWindows(display, [&](Window window, const XWindowAttributes&) {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, typeProperty, 0, 1, False, XA_ATOM, &actualType, &format, &items,
                               &remaining, &data) == Success && data) {
            shown = items == 1 && *reinterpret_cast<const Atom*>(data) == tooltipType;
            XFree(data);
        }
        return shown;
    });
    return shown;
}

void FocusOtherWindow(const OtherWindow& window)
{
    Display* display = wxGetX11Display();
    XRaiseWindow(display, window.id);
    XSetInputFocus(display, window.id, RevertToPointerRoot, CurrentTime);
    XFlush(display);
}
