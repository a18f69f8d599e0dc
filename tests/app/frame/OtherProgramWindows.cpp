/*
 * Walks the direct children of the X root window to find a viewable one by its title or by the
 * tooltip type, and raises and focuses a window found earlier. Each function takes the toolkit's
 * display and puts the scoped error handler in place before its first request, so a window that
 * vanishes midway merely counts as no match. Both searches stop at the first match and give back
 * the memory Xlib allocated for them.
 */
#include "tests/app/frame/OtherProgramWindows.h"

#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Another program's windows may go at any moment, between listing them and asking
// about them: an error on one is expected here, and must not reach the toolkit's
// handler, which ends the process. Only this thread talks to the display meanwhile.
class ForeignWindowErrors {
public:
    explicit ForeignWindowErrors(Display* display) : m_display(display)
    {
        // Errors come back asynchronously: this round trip lets those of earlier requests reach
        // the old handler before it is replaced.
        XSync(m_display, False);
        m_previous = XSetErrorHandler(Ignore);
    }
    ~ForeignWindowErrors()
    {
        // The requests of the scope may still have errors on the way; they have to arrive before
        // the old handler is back.
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    // A copy would put the previous handler back a second time.
    ForeignWindowErrors(const ForeignWindowErrors&) = delete;
    ForeignWindowErrors& operator=(const ForeignWindowErrors&) = delete;

private:
    // Xlib ignores the value returned here; the failed request shows in the result of its own
    // call.
    static int Ignore(Display*, XErrorEvent*) { return 0; }

    Display* m_display;
    XErrorHandler m_previous = nullptr;
};

} // namespace

std::optional<OtherWindow> FindShownTopWindow(const std::string& title)
{
    Display* display = wxGetX11Display();
    if (!display)
        return std::nullopt;
    const ForeignWindowErrors expected(display);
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
        XFree(name);
        XWindowAttributes attributes;
        // The position is relative to the parent, which is the root window here, so it serves as
        // screen coordinates.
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
    const ForeignWindowErrors expected(display);
    XRaiseWindow(display, window.id);
    XSetInputFocus(display, window.id, RevertToPointerRoot, CurrentTime);
    XFlush(display);
}

bool IsTooltipShown()
{
    Display* display = wxGetX11Display();
    if (!display)
        return false;
    const ForeignWindowErrors expected(display);
    const Atom typeProperty = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom tooltipType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool shown = false;
    for (unsigned int index = 0; index < count && !shown; ++index) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[index], &attributes) || attributes.map_state != IsViewable)
            continue;
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0, remaining = 0;
        unsigned char* value = nullptr;
        // The length counts 32-bit units, so at most eight types are read. A property that is not
        // of type ATOM comes back with no items, and the loop below finds nothing.
        if (XGetWindowProperty(display, children[index], typeProperty, 0, 8, False, XA_ATOM, &actualType, &format,
                               &items, &remaining, &value) == Success &&
            value) {
            const Atom* types = reinterpret_cast<const Atom*>(value);
            // A window may name several types in order of preference; the tooltip type counts at
            // any place.
            for (unsigned long at = 0; at < items; ++at)
                shown = shown || types[at] == tooltipType;
            XFree(value);
        }
    }
    if (children)
        XFree(children);
    return shown;
}
