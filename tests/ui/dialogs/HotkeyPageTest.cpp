/*
 * Checks how the hotkey page of the preferences sheet edits, refuses and stores keys. The helpers
 * set the controls and send the matching events, so the page's own handlers run without real
 * input. Edits gather in the page's working records; leaving an entry or the page checks for
 * clashes, and confirming the sheet passes the records on to the hotkey table and the settings
 * copy.
 */
#include <gtest/gtest.h>

#include "resources/StringTable.h"
#include "tests/ui/dialogs/PreferencesFixture.h"
#include "ui/dialogs/HotkeyPreferencesPage.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/dialogs/core/HotkeyKeyChoice.h"

namespace {

class HotkeyPageTest : public PreferencesTest {
protected:
    HotkeyPreferencesPage& Page()
    {
        // Opens the sheet on the first call; later calls give the same page with its edits still
        // in it, which lets the helpers call this freely.
        if (!m_sheet)
            OpenSheet(PreferencesSheet::Hotkeys);
        return PageOf<HotkeyPreferencesPage>(PreferencesSheet::Hotkeys);
    }
    // Chooses a key (and modifiers) for the entry shown, as the controls do.
    void ChooseKey(const wxString& key, bool ctrl = false)
    {
        HotkeyPreferencesPage& page = Page();
        page.Key()->SetStringSelection(key);
        page.Ctrl()->SetValue(ctrl);
        // Setting wx controls from code sends no choice event, so it is sent by hand, after both
        // controns hold their values and the handler can read them together.
        wxCommandEvent chosen(wxEVT_CHOICE, IDC_HOTKEY_KEY);
        page.Key()->GetEventHandler()->ProcessEvent(chosen);
    }
    void SelectEntry(int index)
    {
        HotkeyPreferencesPage& page = Page();
        page.List()->SetSelection(index);
        wxCommandEvent selected(wxEVT_LISTBOX, IDC_HOTKEY_LIST);
        // A real list event carries the chosen index, so this one must too.
        selected.SetInt(index);
        page.List()->GetEventHandler()->ProcessEvent(selected);
    }
};

TEST_F(HotkeyPageTest, AKeyTwiceIsRefusedAndTheEditedEntryStaysSelected)
{
    HotkeyPreferencesPage& page = Page();
    const HotkeyRecord& zoom = m_hotkeys.GetAt(1);
    ChooseKey("Z"); // the cut hotkey takes the zoom hotkey's key
    // Moving to another entry triggers the check of the one being left; on a clash the selection
    // goes back to entry 0.
    SelectEntry(2);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text,
              FormatResourceString(IDS_HOTKEY_TAKEN, m_hotkeys.GetAt(0).GetName(), wxString("Z"), zoom.GetName()));
    EXPECT_EQ(page.List()->GetSelection(), 0);
    EXPECT_FALSE(m_sheet->Confirm());
    EXPECT_EQ(AskedSince(1).size(), 1u) << "OK tells the clash again";

    const size_t asked = m_prompt.Questions().size();
    ChooseKey(HotkeyKeyChoice::NoKeyText());
    // Entry 0 has no key by now; clearing entry 1 as well gives the pair that must not count as a
    // clash.
    SelectEntry(1);
    ChooseKey(HotkeyKeyChoice::NoKeyText());
    SelectEntry(2);
    EXPECT_EQ(m_prompt.Questions().size(), asked) << "two entries without a key never clash";
    EXPECT_TRUE(m_sheet->Confirm());
}

TEST_F(HotkeyPageTest, AMenuCommandsKeyIsRefusedWithItsMenuText)
{
    constexpr int kCtrl = HotkeyRecord::kAccelControl;
    // The two commands differ in what can be told about them: the first is named by its menu text,
    // while 0x101 gets the message without a name.
    m_accelerators = {{kCtrl, 'S', kSaveCommand}, {kCtrl, 'O', 0x101}};
    HotkeyPreferencesPage& page = Page();
    ChooseKey("S", true);
    EXPECT_FALSE(page.Leave());
    ChooseKey("O", true);
    EXPECT_FALSE(page.Leave());
    const wxString name = m_hotkeys.GetAt(0).GetName();
    const wxString ctrl = LoadResourceString(1574);
    EXPECT_EQ(m_prompt.QuestionTexts(),
              (std::vector<wxString>{
                  FormatResourceString(IDS_HOTKEY_TAKEN, name, ctrl + "+S", wxString("Save project")),
                  FormatResourceString(IDS_HOTKEY_TAKEN_BY_MENU, name, ctrl + "+O")}));
}

TEST_F(HotkeyPageTest, TheTableAndSettingsTakeTheKeysOnlyOnOk)
{
    HotkeyPreferencesPage& page = Page();
    ChooseKey("F5", true);
    // A word is the key combined with flag bits: F5 is 5 with the function key flag, while a plain
    // key such as 9 is its character code.
    EXPECT_EQ(page.WorkingRecords()[0].GetWord(), 5u | HotkeyRecord::kFunctionKey | HotkeyRecord::kCtrl);
    SelectEntry(3);
    ChooseKey("9");
    EXPECT_EQ(m_hotkeys.GetAt(0).GetWord(), static_cast<uint32_t>('C')) << "the table waits for OK";
    ASSERT_TRUE(m_sheet->Confirm());
    EXPECT_EQ(m_hotkeys.GetAt(0).GetWord(), 5u | HotkeyRecord::kFunctionKey | HotkeyRecord::kCtrl);
    EXPECT_EQ(m_copy.general.hotkey815A, 5u | HotkeyRecord::kFunctionKey | HotkeyRecord::kCtrl);
    EXPECT_EQ(m_hotkeys.GetAt(3).GetWord(), static_cast<uint32_t>('9'));
    // Confirming writes to m_copy, so the old C must still stand in m_settings.
    EXPECT_EQ(m_settings.general.hotkey815A, static_cast<uint32_t>('C')) << "the caller's record is untouched";
}

TEST_F(HotkeyPageTest, ResetGivesEveryEntryItsDefault)
{
    HotkeyPreferencesPage& page = Page();
    // The index as key text differs from entry to entry, so the changed keys do not clash with one
    // another.
    for (int index = 0; index < m_hotkeys.GetCount(); ++index) {
        SelectEntry(index);
        ChooseKey(wxString::Format("%d", index));
    }
    // Entry 0 is shown before the reset so that the last check can see its key control return to
    // C.
    SelectEntry(0);
    wxCommandEvent reset(wxEVT_BUTTON, IDC_HOTKEY_RESET);
    page.FindWindow(IDC_HOTKEY_RESET)->GetEventHandler()->ProcessEvent(reset);
    for (int index = 0; index < m_hotkeys.GetCount(); ++index)
        EXPECT_EQ(page.WorkingRecords()[static_cast<size_t>(index)].GetWord(), m_hotkeys.GetAt(index).GetDefaultWord());
    EXPECT_EQ(page.Key()->GetStringSelection(), "C");
}

} // namespace
