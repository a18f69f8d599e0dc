/*
 * Lists the keys a hotkey can have and packs a chosen key with its modifiers into one word: a
 * character's code or a function key's number, joined with flag bits. A word of 0 means no hotkey.
 */
#include "ui/dialogs/core/HotkeyKeyChoice.h"

#include "document/DocumentIds.h"
#include "document/preferences/HotkeyRecord.h"
#include "resources/StringTable.h"

namespace HotkeyKeyChoice {

namespace {

constexpr int kFunctionKeys = 12;

} // namespace

const std::vector<wxString>& KeyNames()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<wxString> names = [] {
        std::vector<wxString> all;
        for (char key = '0'; key <= '9'; ++key)
            all.emplace_back(1, key);
        for (char key = 'A'; key <= 'Z'; ++key)
            all.emplace_back(1, key);
        for (int number = 1; number <= kFunctionKeys; ++number)
            all.push_back(wxString::Format("F%d", number));
        return all;
    }();
    return names;
}

wxString NoKeyText()
{
    return LoadResourceString(kStrHotkeyNoKey);
}

uint32_t ComposeWord(const wxString& keyName, bool ctrl, bool alt, bool shift)
{
    uint32_t key = 0;
    uint32_t flags = 0;
    if (keyName.length() == 1 && keyName[0] < 0x80) {
        key = static_cast<uint32_t>(static_cast<wxUniChar>(keyName[0]).GetValue());
    } else if (keyName.length() > 1 && keyName[0] == 'F' && keyName != NoKeyText()) {
        unsigned long number = 0;
        if (keyName.Mid(1).ToULong(&number) && number >= 1 && number <= kFunctionKeys) {
            key = static_cast<uint32_t>(number);
            // The flag tells F5, stored as 5, from a character with code 5.
            flags |= HotkeyRecord::kFunctionKey;
        }
    }
    // Modifiers alone make no hotkey: "F13" with Ctrl gives 0.
    if (key == 0)
        return 0;
    if (ctrl)
        flags |= HotkeyRecord::kCtrl;
    if (alt)
        flags |= HotkeyRecord::kAlt;
    if (shift)
        flags |= HotkeyRecord::kShift;
    return key | flags;
}

} // namespace HotkeyKeyChoice
