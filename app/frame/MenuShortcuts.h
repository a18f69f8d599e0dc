#pragma once
// The shortcuts of the main window's menu commands: the ones users of this desktop
// expect (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, Ctrl+Q, Delete)
// and the user's hotkeys of the commands that have one. A hotkey wins:
// a usual shortcut on the key of a hotkey is left out, compared as the hotkey page
// compares a hotkey with the window's accelerators.
#include <span>
#include <vector>

#include <wx/accel.h>

class HotkeyTable;
class wxMenuBar;

namespace MenuShortcuts {

// A usual shortcut: wx modifier flags, a wx key code and the command it runs.
struct Shortcut {
    int flags;
    int keyCode;
    int command;
};

std::span<const Shortcut> Usual();

// The usual shortcuts that no hotkey of hotkeys takes.
std::vector<wxAcceleratorEntry> FreeUsual(const HotkeyTable& hotkeys);

// Shows on every menu item of bar the shortcut it answers to now: its first free
// usual shortcut, or the hotkey of the command it runs; items without one show
// none. The free usual shortcuts that no menu item shows are returned, for the
// window's own accelerator table.
std::vector<wxAcceleratorEntry> ShowInMenus(wxMenuBar& bar, const HotkeyTable& hotkeys);

} // namespace MenuShortcuts
