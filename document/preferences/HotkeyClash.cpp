/*
 * Finds what a hotkey's key collides with, in one pass over the hotkey records and one over the
 * accelerator entries. Hotkeys are compared by their whole words; accelerators have another form,
 * so the record is converted with ToAccel and compared by key and modifiers. The result lists
 * hotkeys in record order, then commands in accelerator order.
 */
#include "document/preferences/HotkeyClash.h"

#include <algorithm>

namespace {

// Only these flags are compared. ToAccel also sets kAccelVirtualKey and kAccelNoInvert, and an
// entry without them must still match.
constexpr int kModifierFlags = HotkeyRecord::kAccelControl | HotkeyRecord::kAccelAlt | HotkeyRecord::kAccelShift;

} // namespace

bool HotkeyTakesAccelerator(const HotkeyRecord& record, const AcceleratorEntry& accelerator)
{
    if (record.GetWord() == 0 || accelerator.key == 0)
        return false;
    int flags = 0, key = 0;
    record.ToAccel(&flags, &key);
    return key == accelerator.key && (flags & kModifierFlags) == (accelerator.flags & kModifierFlags);
}

std::vector<HotkeyClash> FindHotkeyClashes(const std::vector<HotkeyRecord>& records, int current,
                                           const std::vector<AcceleratorEntry>& accelerators)
{
    std::vector<HotkeyClash> clashes;
    if (current < 0 || current >= static_cast<int>(records.size()))
        return clashes;
    const HotkeyRecord& record = records[static_cast<size_t>(current)];
    if (record.GetWord() == 0)
        return clashes;
    for (int index = 0; index < static_cast<int>(records.size()); ++index) {
        const HotkeyRecord& other = records[static_cast<size_t>(index)];
        if (other.GetName() != record.GetName() && other.GetWord() == record.GetWord())
            clashes.push_back({HotkeyClash::With::Hotkey, index, other.GetCommandId()});
    }
    // Commands with a hotkey are left out of the accelerator pass, because
    // HotkeyTable::ApplyToAccelerators sets their accelerators from the records, which the first
    // pass has compared already.
    const auto hasHotkey = [&](int command) {
        return std::any_of(records.begin(), records.end(),
                           [command](const HotkeyRecord& entry) { return entry.GetCommandId() == command; });
    };
    for (const AcceleratorEntry& accelerator : accelerators) {
        if (accelerator.commandId != record.GetCommandId() && !hasHotkey(accelerator.commandId) &&
            HotkeyTakesAccelerator(record, accelerator))
            clashes.push_back({HotkeyClash::With::Command, -1, accelerator.commandId});
    }
    return clashes;
}
