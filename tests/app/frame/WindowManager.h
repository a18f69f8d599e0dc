#pragma once
// A window manager on the test's display while it lives (none when openbox is not
// installed), for tests of what only a managed display shows: the program's first
// window, floating windows and the stacking of the program's windows.
#include <string>
#include <vector>

class wxWindow;

class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool Runs() const;

private:
    long m_pid = 0;
};

// The titles of the shown top-level windows on the display, the lowest first (as
// the window manager stacks them).
std::vector<std::string> StackedWindowTitles();

// The title of the top-level window under the pointer (empty: none, or untitled).
std::string TitleUnderPointer();
// That window's title, class, process, place and size, for a test's message.
std::string DescribeWindowUnderPointer();
// Waits until window has stayed where it is for a moment: a window manager frames a
// new window and moves it after it was shown. False when it still moved after 10 s.
bool WaitUntilPlaced(const wxWindow& window);
