#pragma once
// The keys the hotkey page offers and the key word its controls stand for.
#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace HotkeyKeyChoice {

// The 48 key names in the page's order: the digits, the letters, F1 to F12. The page
// adds the no-key entry after them.
const std::vector<wxString>& KeyNames();
// The no-key entry's text.
wxString NoKeyText();
// The key word of a key name and the three modifiers (see HotkeyRecord): a one-letter
// name is that key, "F<n>" function key n; the no-key entry and an unknown name give 0
// whatever the modifiers.
uint32_t ComposeWord(const wxString& keyName, bool ctrl, bool alt, bool shift);

} // namespace HotkeyKeyChoice
