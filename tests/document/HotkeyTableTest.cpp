/*
 * Covers a single hotkey record and the table that holds the records. The record test runs key
 * words through validation, accelerator conversion, menu text and editor state. The table tests
 * follow a word on its way: BuildDefaults reads it from the settings, Apply writes an edited
 * record back to both table and settings, and ApplyToAccelerators carries the table's words into
 * the menu entries. BuildDefaults has to come first, as it fills the table.
 */
#include "document/preferences/HotkeyTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "document/DocumentIds.h"
#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"

namespace {

// The low byte of a word is the key, and the bits above it are Ctrl 0x0100, Alt 0x0200, Shift
// 0x0400 and function key 0x0800. So 0x0554 is Ctrl and Shift with 0x54, the letter T, and 0x0901
// is Ctrl with function key 1, whose accelerator key is 111 + 1 = 112.
TEST(HotkeyRecord, ValidityAcceleratorAndTexts)
{
    const wxString ctrl = LoadResourceString(kStrHotkeyCtrl);
    const wxString alt = LoadResourceString(kStrHotkeyAlt);
    const wxString shift = LoadResourceString(kStrHotkeyShift);
    const int plain = HotkeyRecord::kAccelVirtualKey | HotkeyRecord::kAccelNoInvert;
    struct Case {
        uint32_t word;
        bool valid;
        int flags;
        int key;
        wxString text;
    };
    // Function key 12 is the last valid one, and 0 and 13 fail. An invalid word is still converted
    // as it stands: 0x080D gives key 124 and the text F13, not the record's default key.
    const Case cases[] = {
        {0x0000, true, plain, 0, ""},
        {0x0043, true, plain, 67, "C"},
        {0x0554, true, plain | HotkeyRecord::kAccelControl | HotkeyRecord::kAccelShift, 84, ctrl + "+" + shift + "+T"},
        {0x0230, true, plain | HotkeyRecord::kAccelAlt, 48, alt + "+0"},
        {0x0805, true, plain, 116, "F5"},
        {0x0901, true, plain | HotkeyRecord::kAccelControl, 112, ctrl + "+F1"},
        {0x080C, true, plain, 123, "F12"},
        {0x080D, false, plain, 124, "F13"},
        {0x0800, false, plain, 111, "F0"},
        {0x005B, false, plain, 91, "["},
        {0x002F, false, plain, 47, "/"},
    };
    for (const Case& c : cases) {
        const HotkeyRecord record(1, c.word, 'C', "name", "description");
        EXPECT_EQ(record.IsValid(), c.valid) << std::hex << c.word;
        // No row expects -1, so an output that ToAccel leaves unset fails the comparison.
        int flags = -1;
        int key = -1;
        record.ToAccel(&flags, &key);
        EXPECT_EQ(flags, c.flags) << std::hex << c.word;
        EXPECT_EQ(key, c.key) << std::hex << c.word;
        EXPECT_EQ(record.FormatText(), c.text) << std::hex << c.word;

        // The editor shows the same key text as the menu.
        int ctrlOn = -1, altOn = -1, shiftOn = -1;
        wxString keyText;
        record.GetEditState(&ctrlOn, &altOn, &shiftOn, &keyText);
        EXPECT_EQ(ctrlOn, (c.word & HotkeyRecord::kCtrl) ? 1 : 0);
        EXPECT_EQ(altOn, (c.word & HotkeyRecord::kAlt) ? 1 : 0);
        EXPECT_EQ(shiftOn, (c.word & HotkeyRecord::kShift) ? 1 : 0);
        // Word 0 has an empty menu text but a text of its own in the editor, so the suffix
        // comparison cannot be used for it.
        if (c.word == 0)
            EXPECT_EQ(keyText, LoadResourceString(kStrHotkeyNoKey));
        else
            EXPECT_TRUE(c.text.EndsWith(keyText)) << keyText;
    }
}

TEST(HotkeyTable, BuiltFromTheSettingsInTableOrder)
{
    ProductionSettings settings;
    // 0x0545 is Ctrl+Shift+E, which differs from the default 'E', so the checks below can tell the
    // stored word from the default.
    settings.general.hotkey8011 = 0x0545;
    HotkeyTable table;
    table.BuildDefaults(settings);
    ASSERT_EQ(table.GetCount(), 7);
    const int commands[] = {0x815A, 0x8159, 0x815C, 0x815B, 0x809B, 0x800E, 0x8011};
    const uint32_t defaults[] = {'C', 'Z', 'A', 'T', 'M', 'S', 'E'};
    for (int index = 0; index < 7; ++index) {
        EXPECT_EQ(table.GetAt(index).GetCommandId(), commands[index]);
        EXPECT_EQ(table.GetAt(index).GetDefaultWord(), defaults[index]);
        EXPECT_FALSE(table.GetAt(index).GetName().empty());
        EXPECT_EQ(table.GetAt(index).GetNameString(), table.GetAt(index).GetDescription());
    }
    // Settings at their defaults give bare keys; the stored word is used as it is.
    EXPECT_EQ(table.Find(0x815A)->GetWord(), uint32_t('C'));
    EXPECT_EQ(table.Find(0x8011)->GetWord(), 0x0545u);
    EXPECT_EQ(table.Find(0x9999), nullptr);
}

TEST(HotkeyTable, ApplyWritesRecordAndSettings)
{
    ProductionSettings settings;
    HotkeyTable table;
    table.BuildDefaults(settings);
    const int trim = 3; // 0x815B
    // The edit is made on a copy, so the table and the settings change through Apply alone.
    HotkeyRecord edited = table.GetAt(trim);
    edited.SetWord(0x0554);
    table.Apply(settings, trim, edited);
    EXPECT_EQ(table.GetAt(trim).GetWord(), 0x0554u);
    EXPECT_EQ(settings.general.hotkey815B, 0x0554u);
    EXPECT_EQ(settings.general.hotkey815A, uint32_t('C'));

    // The table has seven records, so 7 is the first index past the end. Both calls have to throw
    // without having touched the settings.
    const ProductionSettings before = settings;
    EXPECT_THROW(table.Apply(settings, 7, edited), std::invalid_argument);
    EXPECT_THROW(table.Apply(settings, -1, edited), std::invalid_argument);
    EXPECT_EQ(settings, before);
}

TEST(HotkeyTable, AcceleratorRebuildPutsBackDefaultsOfInvalidWords)
{
    ProductionSettings settings;
    settings.general.hotkey809B = 0x080D; // function key 13
    HotkeyTable table;
    table.BuildDefaults(settings);
    // Entries are matched by command: the first has a valid word, the second an invalid one, and
    // the third belongs to no hotkey. Its odd values 7 and 99 would show an overwrite.
    std::vector<AcceleratorEntry> entries = {{0, 0, 0x815A}, {0, 0, 0x809B}, {7, 99, 0x1234}};
    table.ApplyToAccelerators(entries);
    const int plain = HotkeyRecord::kAccelVirtualKey | HotkeyRecord::kAccelNoInvert;
    EXPECT_EQ(entries[0].flags, plain);
    EXPECT_EQ(entries[0].key, 'C');
    EXPECT_EQ(entries[1].key, 'M');
    EXPECT_EQ(table.Find(0x809B)->GetWord(), uint32_t('M'));
    EXPECT_EQ(settings.general.hotkey809B, 0x080Du); // the settings keep the stored word
    EXPECT_EQ(entries[2].flags, 7);                  // commands without a hotkey stay as loaded
    EXPECT_EQ(entries[2].key, 99);
}

} // namespace
