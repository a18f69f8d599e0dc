/*
 * Composes hotkey words from key names and modifier flags, then reads them back through
 * HotkeyRecord, so that the list of names and the records built from it agree in both directions.
 * A fixed table checks the exact bits of single words.
 */
#include "ui/dialogs/core/HotkeyKeyChoice.h"

#include <gtest/gtest.h>

#include "document/preferences/HotkeyRecord.h"

namespace {

TEST(HotkeyKeyChoice, FortyEightKeysThatTheRecordsShowAlike)
{
    const std::vector<wxString>& names = HotkeyKeyChoice::KeyNames();
    // 48 matches 26 letters, 10 digits and F1 to F12.
    ASSERT_EQ(names.size(), 48u);
    // Each name composes a valid word whose key text is the name again, so the page
    // finds the entry of every record it shows.
    for (const wxString& name : names) {
        const uint32_t word = HotkeyKeyChoice::ComposeWord(name, false, false, false);
        const HotkeyRecord record(1, word, 0, "name", "");
        EXPECT_TRUE(record.IsValid()) << name;
        wxString keyText;
        record.GetEditState(nullptr, nullptr, nullptr, &keyText);
        EXPECT_EQ(keyText, name);
    }
}

TEST(HotkeyKeyChoice, WordsOfKeysAndModifiers)
{
    struct Case {
        wxString name;
        bool ctrl, alt, shift;
        uint32_t word;
    };
    // A function key stores its number beside kFunctionKey, so F5 is 5 with that flag. No key, or
    // a name outside the list, gives 0 whatever modifiers are set.
    const Case cases[] = {
        {"C", false, false, false, 'C'},
        {"C", true, false, true, 'C' | HotkeyRecord::kCtrl | HotkeyRecord::kShift},
        {"7", false, true, false, '7' | HotkeyRecord::kAlt},
        {"F5", false, false, false, 5 | HotkeyRecord::kFunctionKey},
        {"F12", true, false, false, 12 | HotkeyRecord::kFunctionKey | HotkeyRecord::kCtrl},
        {HotkeyKeyChoice::NoKeyText(), true, true, true, 0},
        {"F13", false, false, false, 0},
        {"", true, false, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HotkeyKeyChoice::ComposeWord(c.name, c.ctrl, c.alt, c.shift), c.word) << c.name;
}

} // namespace
