/*
 * Converts shortcuts between the hotkey form and the wx form and splits the frame's shortcuts into
 * table entries and typed keys. BuildFrameShortcuts applies the hotkeys, converts the result,
 * appends the further entries and then separates the typed ones, which TypedCommand searches on a
 * key press. The two conversions have to stay in step, as each undoes the other's mapping of flags
 * and function keys.
 */
#include "app/frame/AcceleratorTableBuilder.h"

#include <algorithm>

#include <wx/defs.h>

wxAcceleratorEntry ToWxAccelerator(const AcceleratorEntry& entry)
{
    int flags = wxACCEL_NORMAL;
    if (entry.flags & HotkeyRecord::kAccelControl)
        flags |= wxACCEL_CTRL;
    if (entry.flags & HotkeyRecord::kAccelAlt)
        flags |= wxACCEL_ALT;
    if (entry.flags & HotkeyRecord::kAccelShift)
        flags |= wxACCEL_SHIFT;
    const int first = HotkeyRecord::kFirstFunctionKeyCode;
    // Function keys are mapped by their offset: first + 4 becomes WXK_F5, while first + 12 is
    // outside the range and passes through unchanged.
    const int key = entry.key >= first && entry.key < first + 12 ? WXK_F1 + (entry.key - first) : entry.key;
    return wxAcceleratorEntry(flags, key, entry.commandId);
}

AcceleratorEntry FromWxAccelerator(const wxAcceleratorEntry& entry)
{
    AcceleratorEntry converted;
    // Both flags are set on every result and have no wx counterpart; ToWxAccelerator does not read
    // them.
    converted.flags = HotkeyRecord::kAccelVirtualKey | HotkeyRecord::kAccelNoInvert;
    if (entry.GetFlags() & wxACCEL_CTRL)
        converted.flags |= HotkeyRecord::kAccelControl;
    if (entry.GetFlags() & wxACCEL_ALT)
        converted.flags |= HotkeyRecord::kAccelAlt;
    if (entry.GetFlags() & wxACCEL_SHIFT)
        converted.flags |= HotkeyRecord::kAccelShift;
    const int key = entry.GetKeyCode();
    // Small letters become capitals, so 'c' gives 'C'. A key beyond F12 keeps its wx code.
    converted.key = key >= WXK_F1 && key <= WXK_F12 ? HotkeyRecord::kFirstFunctionKeyCode + (key - WXK_F1)
                    : key >= 'a' && key <= 'z'   ? key - 'a' + 'A'
                                                 : key;
    converted.commandId = entry.GetCommand();
    return converted;
}

namespace {

bool IsTypedKey(const wxAcceleratorEntry& entry)
{
    const int key = entry.GetKeyCode();
    // Shift alone still leaves a key typed. F13 to F24 count as function keys too, although the
    // conversions map only the first twelve.
    return (entry.GetFlags() & (wxACCEL_CTRL | wxACCEL_ALT)) == 0 && !(key >= WXK_F1 && key <= WXK_F24);
}

} // namespace

int FrameShortcuts::TypedCommand(int keyCode, int modifiers) const
{
    // A letter is looked up by its capital, so pressing 'd' finds an entry for 'D'.
    const int upper = keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode;
    // Modifiers must match exactly. Any other combination, such as Ctrl+Shift, gives -1, which no
    // entry's flags equal, so the search ends with 0.
    const int flags = modifiers == wxMOD_SHIFT ? wxACCEL_SHIFT : modifiers == wxMOD_NONE ? wxACCEL_NORMAL : -1;
    for (const wxAcceleratorEntry& entry : typed)
        if (entry.GetKeyCode() == upper && entry.GetFlags() == flags)
            return entry.GetCommand();
    return 0;
}

std::optional<FrameShortcuts> BuildFrameShortcuts(const HotkeyTable& hotkeys, std::vector<AcceleratorEntry> baseEntries,
                                                  const std::vector<wxAcceleratorEntry>& further)
{
    hotkeys.ApplyToAccelerators(baseEntries);
    std::vector<wxAcceleratorEntry> entries;
    // An entry whose key is 0 once the hotkeys are applied has no shortcut and would only be a
    // dead entry in the table.
    for (const AcceleratorEntry& entry : baseEntries)
        if (entry.key != 0)
            entries.push_back(ToWxAccelerator(entry));
    entries.insert(entries.end(), further.begin(), further.end());
    FrameShortcuts shortcuts;
    // Stable, because TypedCommand takes the first match: base entries must stay ahead of the
    // further ones. The result points at the first typed entry, so the tail is copied before it is
    // erased.
    const auto typed = std::stable_partition(entries.begin(), entries.end(),
                                             [](const wxAcceleratorEntry& entry) { return !IsTypedKey(entry); });
    shortcuts.typed.assign(typed, entries.end());
    entries.erase(typed, entries.end());
    // Having only typed keys is no failure, so the default table is returned before the IsOk test
    // could turn it into nothing.
    if (entries.empty())
        return shortcuts;
    shortcuts.table = wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
    if (!shortcuts.table.IsOk())
        return std::nullopt;
    return shortcuts;
}
