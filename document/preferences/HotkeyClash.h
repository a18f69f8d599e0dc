#pragma once
// The one rule for keys that collide with the user's hotkeys: the hotkey page refuses
// such a key, and the menus give up an accelerator that a hotkey uses. A hotkey without
// a key (word 0) collides with nothing.
#include <vector>

#include "document/preferences/HotkeyTable.h"

struct HotkeyClash {
    enum class With { Hotkey, Command };
    With with = With::Hotkey;
    int index = -1;    // the other hotkey, for With::Hotkey
    int commandId = 0; // the command whose accelerator takes the key, for With::Command
    bool operator==(const HotkeyClash&) const = default;
};

// Whether the record's key is the accelerator's key with the same Ctrl, Alt and Shift.
bool HotkeyTakesAccelerator(const HotkeyRecord& record, const AcceleratorEntry& accelerator);

// What the key of records[current] collides with: every other hotkey of another name
// with the same word, then every accelerator of a command that has no hotkey and is not
// the record's own command. Empty when current is outside records.
std::vector<HotkeyClash> FindHotkeyClashes(const std::vector<HotkeyRecord>& records, int current,
                                           const std::vector<AcceleratorEntry>& accelerators);
