/*
 * Translates a hotkey word into the forms others need: a validity verdict, accelerator flags with
 * a key code, and display text. The key comes from the low byte, and kFunctionKey decides whether
 * that byte is a function-key number or a key code. The conversions do not check the key's range,
 * so a caller that may hold a bad word asks IsValid first.
 */
#include "document/preferences/HotkeyRecord.h"

#include "document/DocumentIds.h"
#include "resources/StringTable.h"

namespace {
const char* kModifierSeparator = "+";
const char* kFunctionKeyFormat = "F%u";
} // namespace

HotkeyRecord::HotkeyRecord(int commandId, uint32_t word, uint32_t defaultWord, const wxString& name,
                           const wxString& description)
    : m_commandId(commandId), m_word(word), m_defaultWord(defaultWord), m_name(name), m_description(description)
{
}

bool HotkeyRecord::IsValid() const
{
    if (m_word == 0)
        return true;
    const uint32_t key = m_word & 0xFF;
    if (m_word & kFunctionKey)
        return key >= 1 && key <= 12;
    // The range runs from '0' to 'Z'; the codes 58 to 64 between '9' and 'A' pass too.
    return key >= 48 && key <= 90;
}

void HotkeyRecord::ToAccel(int* flags, int* key) const
{
    int accel = kAccelVirtualKey | kAccelNoInvert;
    if (m_word & kCtrl)
        accel |= kAccelControl;
    if (m_word & kAlt)
        accel |= kAccelAlt;
    if (m_word & kShift)
        accel |= kAccelShift;
    const int code = static_cast<int>(m_word & 0xFF);
    if (flags)
        *flags = accel;
    // Function-key codes are consecutive, so number 5 becomes 5 + 112 - 1 = 116, while 'T' stays
    // 84.
    if (key)
        *key = (m_word & kFunctionKey) ? code + kFirstFunctionKeyCode - 1 : code;
}

wxString HotkeyRecord::KeyText() const
{
    const uint32_t key = m_word & 0xFF;
    if (m_word & kFunctionKey)
        return wxString::Format(kFunctionKeyFormat, key);
    return wxString(wxUniChar(key));
}

wxString HotkeyRecord::FormatText() const
{
    if (m_word == 0)
        return wxString();
    wxString text;
    // The order here is the order in the text: the word 0x0554 gives Ctrl, then Shift, then T.
    const std::pair<uint32_t, int> modifiers[] = {
        {kCtrl, kStrHotkeyCtrl}, {kAlt, kStrHotkeyAlt}, {kShift, kStrHotkeyShift}};
    for (auto [flag, stringId] : modifiers)
        if (m_word & flag)
            text << LoadResourceString(stringId) << kModifierSeparator;
    return text + KeyText();
}

void HotkeyRecord::GetEditState(int* ctrl, int* alt, int* shift, wxString* keyText) const
{
    if (ctrl)
        *ctrl = (m_word & kCtrl) ? 1 : 0;
    if (alt)
        *alt = (m_word & kAlt) ? 1 : 0;
    if (shift)
        *shift = (m_word & kShift) ? 1 : 0;
    if (keyText)
        *keyText = m_word == 0 ? LoadResourceString(kStrHotkeyNoKey) : KeyText();
}
