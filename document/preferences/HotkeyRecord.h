#pragma once
// One main-window command's user-definable hotkey: the current hotkey word, the
// default put back when the word is not valid, and the command's name and
// description. The word holds the key in bits 0-7 (a key code 48-90, or with the
// function-key flag a function-key number 1-12) and modifier flags in bits 8-15.
#include <cstdint>

#include <wx/string.h>

class HotkeyRecord {
public:
    static constexpr uint32_t kCtrl = 0x0100;
    static constexpr uint32_t kAlt = 0x0200;
    static constexpr uint32_t kShift = 0x0400;
    static constexpr uint32_t kFunctionKey = 0x0800;

    // Accelerator flags of ToAccel.
    static constexpr int kAccelVirtualKey = 0x01;
    static constexpr int kAccelNoInvert = 0x02;
    static constexpr int kAccelShift = 0x04;
    static constexpr int kAccelControl = 0x08;
    static constexpr int kAccelAlt = 0x10;
    // Key codes of function key 1 and the following ones.
    static constexpr int kFirstFunctionKeyCode = 112;

    HotkeyRecord(int commandId, uint32_t word, uint32_t defaultWord, const wxString& name,
                 const wxString& description);

    // True for 0 (no hotkey), a function key 1-12 or a key code 48-90.
    bool IsValid() const;
    // The accelerator form: flags and key code.
    void ToAccel(int* flags, int* key) const;
    // "Ctrl+Shift+T"-like text; empty for no hotkey.
    wxString FormatText() const;
    // What the hotkey editor shows: the three modifiers and the key's text (the
    // editor's no-key entry for 0), the same key text FormatText uses.
    void GetEditState(int* ctrl, int* alt, int* shift, wxString* keyText) const;
    // The description, as the preferences page shows it under its list.
    wxString GetNameString() const { return m_description; }

    int GetCommandId() const { return m_commandId; }
    uint32_t GetWord() const { return m_word; }
    void SetWord(uint32_t word) { m_word = word; }
    uint32_t GetDefaultWord() const { return m_defaultWord; }
    const wxString& GetName() const { return m_name; }
    const wxString& GetDescription() const { return m_description; }

private:
    wxString KeyText() const;

    int m_commandId;
    uint32_t m_word;
    uint32_t m_defaultWord;
    wxString m_name;
    wxString m_description;
};
