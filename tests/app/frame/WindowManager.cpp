#include "tests/app/frame/WindowManager.h"

#include <chrono>

#include <wx/process.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "tests/ui/toolkit/WxTestSupport.h"

#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The window that the property check of window names, or 0.
Window CheckWindowOf(Display* display, Window window, Atom check)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        count == 1 && format == 32)
        named = *reinterpret_cast<Window*>(data);
    if (data)
        XFree(data);
    return named;
}

// Whether a window manager that follows the desktop conventions runs on the display:
// the root names its check window, which names itself (a manager that ended leaves
// the root's name behind, its window gone).
bool WindowManagerRuns()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window named = CheckWindowOf(display, DefaultRootWindow(display), check);
    const bool runs = named != 0 && CheckWindowOf(display, named, check) == named;
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return runs;
}

// What said tells of window or, when it tells nothing, of the first window inside it
// that it tells something of (a manager's frame holds the program's window).
template <typename Said>
std::string FirstWithin(Display* display, Window window, Said said)
{
    if (std::string told = said(display, window); !told.empty())
        return told;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::string found;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int index = 0; index < count && found.empty(); ++index)
            found = FirstWithin(display, children[index], said);
        if (children)
            XFree(children);
    }
    return found;
}

std::string NameOf(Display* display, Window window)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return "";
    std::string named(name);
    XFree(name);
    return named;
}

std::string NameWithin(Display* display, Window window)
{
    return FirstWithin(display, window, NameOf);
}

// The window's class and process, when it has a class.
std::string ClassAndProcessOf(Display* display, Window window)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return "";
    std::string facts = std::string("class ") + (hint.res_name ? hint.res_name : "") + "/" +
                        (hint.res_class ? hint.res_class : "");
    XFree(hint.res_name);
    XFree(hint.res_class);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        count == 1 && format == 32)
        facts += " of process " + std::to_string(*reinterpret_cast<unsigned long*>(data)) + " (the test's " +
                 std::to_string(getpid()) + ")";
    if (data)
        XFree(data);
    return facts;
}

} // namespace

WindowManager::WindowManager()
{
    const char* argv[] = {"openbox", nullptr};
    m_pid = wxExecute(const_cast<char**>(argv), wxEXEC_ASYNC);
    if (m_pid > 0)
        RunLoopUntil(WindowManagerRuns);
}

WindowManager::~WindowManager()
{
    if (m_pid <= 0)
        return;
    wxProcess::Kill(m_pid, wxSIGTERM);
    RunLoopUntil([&] { return !wxProcess::Exists(m_pid); });
    // The display goes back to how it started for the tests after: the focus changes
    // the manager made are later than any a new window can ask for, so the keyboard
    // follows the pointer, and the pointer is back in the middle of the screen, over a
    // window placed there. (Setting the focus here would again stamp it later than a
    // window or the next manager can ask for.)
    if (Display* display = XOpenDisplay(nullptr)) {
        const Window root = DefaultRootWindow(display);
        XWarpPointer(display, None, root, 0, 0, 0, 0, DisplayWidth(display, DefaultScreen(display)) / 2,
                     DisplayHeight(display, DefaultScreen(display)) / 2);
        XCloseDisplay(display);
    }
}

bool WindowManager::Runs() const
{
    return m_pid > 0 && WindowManagerRuns();
}

std::vector<std::string> StackedWindowTitles()
{
    std::vector<std::string> titles;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return titles;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int index = 0; index < count; ++index) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[index], &attributes) && attributes.map_state == IsViewable)
                if (std::string name = NameWithin(display, children[index]); !name.empty())
                    titles.push_back(std::move(name));
        }
        if (children)
            XFree(children);
    }
    XCloseDisplay(display);
    return titles;
}

namespace {

// The top-level window under the pointer (0: none), with the display open.
template <typename Use>
std::string WithWindowUnderPointer(Use use)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return "(no display)";
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &buttons))
        child = 0;
    std::string result = use(display, child);
    XCloseDisplay(display);
    return result;
}

} // namespace

std::string TitleUnderPointer()
{
    return WithWindowUnderPointer([](Display* display, Window window) {
        return window ? NameWithin(display, window) : std::string();
    });
}

std::string DescribeWindowUnderPointer()
{
    return WithWindowUnderPointer([](Display* display, Window window) {
        if (!window)
            return std::string("the root window");
        // What the window is, for one without a title (the window manager's own menus
        // have none): its class, place and size.
        std::string facts = "'" + NameWithin(display, window) + "' " + FirstWithin(display, window, ClassAndProcessOf);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes))
            facts += " at " + std::to_string(attributes.x) + "," + std::to_string(attributes.y) + " " +
                     std::to_string(attributes.width) + "x" + std::to_string(attributes.height);
        return facts;
    });
}

bool WaitUntilPlaced(const wxWindow& window)
{
    using namespace std::chrono_literals;
    wxRect last = window.GetScreenRect();
    auto since = std::chrono::steady_clock::now();
    return RunLoopUntil([&] {
        const wxRect now = window.GetScreenRect();
        if (now != last) {
            last = now;
            since = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - since >= 300ms;
    });
}
