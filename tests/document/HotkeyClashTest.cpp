/*
 * Checks which other hotkeys and menu commands FindHotkeyClashes reports for one record of a list.
 * Each table row supplies the records, the index of the record being looked at, the menu's
 * accelerators and the exact clashes expected, in order. Records builds the record lists for these
 * rows from bare key words.
 */
#include "document/preferences/HotkeyClash.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCtrl = HotkeyRecord::kAccelControl;
constexpr int kShift = HotkeyRecord::kAccelShift;
constexpr int kPlain = HotkeyRecord::kAccelVirtualKey | HotkeyRecord::kAccelNoInvert;

std::vector<HotkeyRecord> Records(std::initializer_list<uint32_t> words)
{
    std::vector<HotkeyRecord> records;
    int command = 0x8000;
    for (const uint32_t word : words) {
        // Each record gets a name of its own, because records that share a name count as one
        // hotkey and would hide the clashes under test.
        records.emplace_back(command, word, word, wxString::Format("hotkey %d", command), "");
        ++command;
    }
    return records;
}

TEST(HotkeyClash, TableOfTheClashRules)
{
    using With = HotkeyClash::With;
    struct Case {
        const char* name;
        std::vector<HotkeyRecord> records;
        int current;
        std::vector<AcceleratorEntry> accelerators;
        std::vector<HotkeyClash> expected;
    };
    // An expected clash holds its kind, the record index and the command; a menu command has no
    // record, so its index is -1. Function key 5 has to match menu key 116, which is 111 + 5,
    // although that entry's flags are 0.
    const Case cases[] = {
        {"distinct keys", Records({'C', 'Z'}), 0, {}, {}},
        {"the same key twice", Records({'C', 'C', 'Z'}), 0, {}, {{With::Hotkey, 1, 0x8001}}},
        {"every other hotkey with the key", Records({'C', 'C', 'C'}), 2, {},
         {{With::Hotkey, 0, 0x8000}, {With::Hotkey, 1, 0x8001}}},
        {"modifiers make another key", Records({'C', 'C' | HotkeyRecord::kCtrl}), 0, {}, {}},
        {"two hotkeys without a key", Records({0, 0}), 0, {}, {}},
        {"no key against a menu key", Records({0}), 0, {{kPlain, 0, 0x100}}, {}},
        {"a menu command with the key", Records({'S' | HotkeyRecord::kCtrl}), 0, {{kCtrl, 'S', 0x100}},
         {{With::Command, -1, 0x100}}},
        {"the menu key needs the same modifiers", Records({'S' | HotkeyRecord::kCtrl}), 0,
         {{kCtrl | kShift, 'S', 0x100}}, {}},
        {"the record's own command", Records({'S'}), 0, {{kPlain, 'S', 0x8000}}, {}},
        {"a command that has a hotkey of its own", Records({'S', 'Z'}), 0, {{kPlain, 'S', 0x8001}}, {}},
        {"function keys", Records({5 | HotkeyRecord::kFunctionKey}), 0, {{0, 116, 0x101}},
         {{With::Command, -1, 0x101}}},
        {"an index outside the table", Records({'C', 'C'}), 2, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindHotkeyClashes(c.records, c.current, c.accelerators), c.expected) << c.name;
}

TEST(HotkeyClash, RecordsOfTheSameNameAreOneHotkey)
{
    std::vector<HotkeyRecord> records = Records({'C'});
    // Another command with the same key and the same name must not be reported.
    records.emplace_back(0x9000, 'C', 'C', records[0].GetName(), "");
    EXPECT_TRUE(FindHotkeyClashes(records, 0, {}).empty());
}

} // namespace
