#pragma once
// The frame's accelerator table built from its base entries and the user's hotkeys:
// each entry of a hotkey command carries the user's key (a key that is not valid
// falls back to the command's default); entries of other commands keep their keys.
#include <optional>
#include <vector>

#include <wx/accel.h>

#include "document/HotkeyTable.h"

// The wx form of one entry: the Ctrl, Alt and Shift flags, and function keys
// 1-12 as WXK_F1..WXK_F12.
wxAcceleratorEntry ToWxAccelerator(const AcceleratorEntry& entry);

// Applies hotkeys to baseEntries and returns the table of them and of further
// entries (an empty one when no entry has a key); nothing when the table could not
// be made, so the caller keeps its old one.
std::optional<wxAcceleratorTable> BuildAcceleratorTable(const HotkeyTable& hotkeys,
                                                        std::vector<AcceleratorEntry> baseEntries,
                                                        const std::vector<wxAcceleratorEntry>& further = {});
