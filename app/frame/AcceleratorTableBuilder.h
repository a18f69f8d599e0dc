#pragma once
// The frame's accelerator table built from its base entries and the user's hotkeys:
// each entry of a hotkey command carries the user's key (a key that is not valid
// falls back to the command's default); entries of other commands keep their keys.
#include <optional>
#include <vector>

#include <wx/accel.h>

#include "document/preferences/HotkeyTable.h"

// The wx form of one entry: the Ctrl, Alt and Shift flags, and function keys
// 1-12 as WXK_F1..WXK_F12.
wxAcceleratorEntry ToWxAccelerator(const AcceleratorEntry& entry);

// The hotkey form of a wx accelerator (the inverse of ToWxAccelerator).
AcceleratorEntry FromWxAccelerator(const wxAcceleratorEntry& entry);

// The frame's shortcuts: the table holds keys with Ctrl or Alt and function keys;
// typed keys (letters, digits, Delete and the like with at most Shift) are kept
// apart, because a table entry would take them from a text field with the focus.
struct FrameShortcuts {
    wxAcceleratorTable table;
    std::vector<wxAcceleratorEntry> typed;

    // The command of the typed key pressed with modifiers (wxMOD_*), or 0.
    int TypedCommand(int keyCode, int modifiers) const;
};

// Applies hotkeys to baseEntries and returns the shortcuts of them and of further
// entries; nothing when the table could not be made, so the caller keeps its old one.
std::optional<FrameShortcuts> BuildFrameShortcuts(const HotkeyTable& hotkeys, std::vector<AcceleratorEntry> baseEntries,
                                                  const std::vector<wxAcceleratorEntry>& further = {});
