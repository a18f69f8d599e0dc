#include "app/frame/AcceleratorTableBuilder.h"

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
    const int key = entry.key >= first && entry.key < first + 12 ? WXK_F1 + (entry.key - first) : entry.key;
    return wxAcceleratorEntry(flags, key, entry.commandId);
}

std::optional<wxAcceleratorTable> BuildAcceleratorTable(const HotkeyTable& hotkeys,
                                                        std::vector<AcceleratorEntry> baseEntries,
                                                        const std::vector<wxAcceleratorEntry>& further)
{
    hotkeys.ApplyToAccelerators(baseEntries);
    std::vector<wxAcceleratorEntry> entries;
    for (const AcceleratorEntry& entry : baseEntries)
        if (entry.key != 0)
            entries.push_back(ToWxAccelerator(entry));
    entries.insert(entries.end(), further.begin(), further.end());
    if (entries.empty())
        return wxAcceleratorTable();
    wxAcceleratorTable table(static_cast<int>(entries.size()), entries.data());
    if (!table.IsOk())
        return std::nullopt;
    return table;
}
