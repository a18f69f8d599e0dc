/*
 * Settles which key each menu item shows when a fixed list of usual shortcuts meets the user's
 * hotkeys. A usual shortcut drops out when a hotkey of another command takes its key; what is left
 * is the free list. ShowInMenus walks the bar with that list, giving an item its command's hotkey
 * first and otherwise its first free shortcut. Free shortcuts that no item shows are returned, so
 * that the caller can still make them work.
 */
#include "app/frame/MenuShortcuts.h"

#include <algorithm>
#include <optional>

#include <wx/menu.h>

#include "app/frame/AcceleratorTableBuilder.h"
#include "app/commands/EditCommandIds.h"
#include "app/frame/MainFrame.h"
#include "document/preferences/HotkeyClash.h"
#include "document/preferences/HotkeyTable.h"

namespace MenuShortcuts {
namespace {

// The first shortcut of a command is the one its menu item shows. The arrows are the
// timeline's own keys (this desktop takes no bare arrow as a menu shortcut).
const Shortcut kUsual[] = {
    {wxACCEL_CTRL, 'N', MainFrame::CmdNewProject},
    {wxACCEL_CTRL, 'O', MainFrame::CmdOpenProject},
    {wxACCEL_CTRL, 'S', MainFrame::CmdSaveProject},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'S', MainFrame::CmdSaveProjectAs},
    {wxACCEL_CTRL, 'Q', wxID_EXIT},
    {wxACCEL_CTRL, 'Z', MainFrame::CmdUndo},
    {wxACCEL_CTRL, 'Y', MainFrame::CmdRedo},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', MainFrame::CmdRedo},
    {wxACCEL_NORMAL, WXK_DELETE, EditCommand::DeleteCurrentItem},
    {wxACCEL_CTRL, 'C', EditCommand::CopyObject},
    {wxACCEL_CTRL, 'V', EditCommand::PasteObject},
};

wxAcceleratorEntry HotkeyAccelerator(const HotkeyRecord& record)
{
    AcceleratorEntry entry{0, 0, record.GetCommandId()};
    record.ToAccel(&entry.flags, &entry.key);
    return ToWxAccelerator(entry);
}

// The shortcut goes through the wxWidgets form and back, so that it is written the way
// AcceleratorEntry values converted from wxWidgets are, and can be compared with hotkeys.
AcceleratorEntry HotkeyForm(const Shortcut& shortcut)
{
    return FromWxAccelerator(wxAcceleratorEntry(shortcut.flags, shortcut.keyCode, shortcut.command));
}

// Whether a hotkey of another command holds the shortcut's key, by the hotkey page's rule.
bool TakenByHotkey(const Shortcut& shortcut, const HotkeyTable& hotkeys)
{
    const AcceleratorEntry usual = HotkeyForm(shortcut);
    for (int index = 0; index < hotkeys.GetCount(); ++index) {
        const HotkeyRecord& record = hotkeys.GetAt(index);
        // A hotkey with the shortcut's own command id does not count as taking it.
        if (record.GetCommandId() != shortcut.command && HotkeyTakesAccelerator(record, usual))
            return true;
    }
    return false;
}

// The hotkey of the menu command command runs, when it has one with a key.
std::optional<wxAcceleratorEntry> HotkeyOfMenuCommand(int command, const HotkeyTable& hotkeys)
{
    for (int index = 0; index < hotkeys.GetCount(); ++index) {
        const HotkeyRecord& record = hotkeys.GetAt(index);
        // A record's id may differ from the menu's id for the same action, so it is mapped by
        // CommandOfKey before comparing. Records whose word is 0 are passed over.
        if (record.GetWord() != 0 && EditCommand::CommandOfKey(record.GetCommandId()) == command) {
            const wxAcceleratorEntry hotkey = HotkeyAccelerator(record);
            // Flags and key are kept, but the entry is rebuilt with the menu command's id in place
            // of the record's.
            return wxAcceleratorEntry(hotkey.GetFlags(), hotkey.GetKeyCode(), command);
        }
    }
    return std::nullopt;
}

// Submenus are walked by recursion with the same shown vector, whose indices run parallel to free.
// An entry is marked once an item takes it.
void ShowIn(wxMenu& menu, const std::vector<wxAcceleratorEntry>& free, const HotkeyTable& hotkeys,
            std::vector<bool>& shown)
{
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (wxMenu* sub = item->GetSubMenu()) {
            ShowIn(*sub, free, hotkeys, shown);
            continue;
        }
        if (item->IsSeparator())
            continue;
        const int command = item->GetId();
        std::optional<wxAcceleratorEntry> accelerator = HotkeyOfMenuCommand(command, hotkeys);
        const auto usual = std::find_if(free.begin(), free.end(), [command](const wxAcceleratorEntry& entry) {
            return entry.GetCommand() == command;
        });
        // The first match wins. With no hotkeys, Redo shows Ctrl+Y, and Ctrl+Shift+Z stays
        // unmarked; if another command's hotkey takes Ctrl+Y, Ctrl+Shift+Z is the first match and
        // is shown. A command with a hotkey of its own leaves all its usual shortcuts unmarked.
        if (!accelerator && usual != free.end()) {
            accelerator = *usual;
            shown[static_cast<size_t>(usual - free.begin())] = true;
        }
        wxAcceleratorEntry* old = item->GetAccel();
        const bool same = old && accelerator && old->GetFlags() == accelerator->GetFlags() &&
                          old->GetKeyCode() == accelerator->GetKeyCode();
        // The item is touched only when its key changes; a null pointer removes a key that no
        // longer applies.
        if (!same && (old || accelerator))
            item->SetAccel(accelerator ? &*accelerator : nullptr);
        // GetAccel hands out a new object that the caller owns. It is freed after the comparison,
        // which still reads it.
        delete old;
    }
}

} // namespace

std::span<const Shortcut> Usual()
{
    return kUsual;
}

std::vector<AcceleratorEntry> UsualAccelerators()
{
    std::vector<AcceleratorEntry> entries;
    for (const Shortcut& shortcut : kUsual)
        entries.push_back(HotkeyForm(shortcut));
    return entries;
}

// The order of the usual list is kept, which ShowIn relies on to find a command's first shortcut.
std::vector<wxAcceleratorEntry> FreeUsual(const HotkeyTable& hotkeys)
{
    std::vector<wxAcceleratorEntry> free;
    for (const Shortcut& shortcut : kUsual)
        if (!TakenByHotkey(shortcut, hotkeys))
            free.emplace_back(shortcut.flags, shortcut.keyCode, shortcut.command);
    return free;
}

// Can be run again after the hotkeys change: each item's key is worked out anew from the table,
// and old keys are replaced or removed.
std::vector<wxAcceleratorEntry> ShowInMenus(wxMenuBar& bar, const HotkeyTable& hotkeys)
{
    const std::vector<wxAcceleratorEntry> free = FreeUsual(hotkeys);
    std::vector<bool> shown(free.size(), false);
    for (size_t index = 0; index < bar.GetMenuCount(); ++index)
        ShowIn(*bar.GetMenu(index), free, hotkeys, shown);
    std::vector<wxAcceleratorEntry> unshown;
    for (size_t index = 0; index < free.size(); ++index)
        if (!shown[index])
            unshown.push_back(free[index]);
    return unshown;
}

} // namespace MenuShortcuts
