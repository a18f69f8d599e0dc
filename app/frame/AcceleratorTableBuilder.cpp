#include "app/frame/AcceleratorTableBuilder.h"

#include <memory>

#include <wx/defs.h>
#include <wx/menu.h>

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

AcceleratorEntry FromWxAccelerator(const wxAcceleratorEntry& entry)
{
    AcceleratorEntry converted;
    converted.flags = HotkeyRecord::kAccelVirtualKey | HotkeyRecord::kAccelNoInvert;
    if (entry.GetFlags() & wxACCEL_CTRL)
        converted.flags |= HotkeyRecord::kAccelControl;
    if (entry.GetFlags() & wxACCEL_ALT)
        converted.flags |= HotkeyRecord::kAccelAlt;
    if (entry.GetFlags() & wxACCEL_SHIFT)
        converted.flags |= HotkeyRecord::kAccelShift;
    const int key = entry.GetKeyCode();
    converted.key = key >= WXK_F1 && key <= WXK_F12 ? HotkeyRecord::kFirstFunctionKeyCode + (key - WXK_F1)
                    : key >= 'a' && key <= 'z'   ? key - 'a' + 'A'
                                                 : key;
    converted.commandId = entry.GetCommand();
    return converted;
}

namespace {

void CollectAccelerators(const wxMenu& menu, std::vector<AcceleratorEntry>& out)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->GetSubMenu()) {
            CollectAccelerators(*item->GetSubMenu(), out);
        } else if (const std::unique_ptr<wxAcceleratorEntry> accel{item->GetAccel()}) {
            AcceleratorEntry entry = FromWxAccelerator(*accel);
            entry.commandId = item->GetId();
            out.push_back(entry);
        }
    }
}

} // namespace

std::vector<AcceleratorEntry> MenuAccelerators(const wxMenuBar& bar)
{
    std::vector<AcceleratorEntry> entries;
    for (size_t index = 0; index < bar.GetMenuCount(); ++index)
        CollectAccelerators(*bar.GetMenu(index), entries);
    return entries;
}

std::optional<wxAcceleratorTable> BuildAcceleratorTable(const HotkeyTable& hotkeys,
                                                        std::vector<AcceleratorEntry> baseEntries)
{
    hotkeys.ApplyToAccelerators(baseEntries);
    std::vector<wxAcceleratorEntry> entries;
    for (const AcceleratorEntry& entry : baseEntries)
        if (entry.key != 0)
            entries.push_back(ToWxAccelerator(entry));
    if (entries.empty())
        return wxAcceleratorTable();
    wxAcceleratorTable table(static_cast<int>(entries.size()), entries.data());
    if (!table.IsOk())
        return std::nullopt;
    return table;
}
