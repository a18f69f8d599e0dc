/*
 * Puts values into the controls of the preferences pages and checks what leaving a page and
 * confirming the sheet do with them. Leaving a page validates it and stores its settings in
 * m_copy, while profile entries and the companion's link wait until the sheet is confirmed.
 * Refusals appear as questions recorded by m_prompt, so the table tests note how many there were
 * before a case and look at the newer ones. Several tables depend on the order of their cases,
 * because state carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "resources/StringTable.h"
#include "tests/ui/dialogs/PreferencesFixture.h"
#include "ui/dialogs/PreferencesPage3043.h"
#include "ui/dialogs/PreferencesPage3044.h"
#include "ui/dialogs/PreferencesPage3117.h"
#include "ui/dialogs/PreferencesPage541.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

using PreferencesSheetTest = PreferencesTest;

TEST_F(PreferencesSheetTest, OpeningAndLeavingEveryPageChangesNothing)
{
    // Values a page cannot show exactly: between tenths, and past the slider's end.
    m_copy.general.duration1240 = 5050;
    m_copy.general.duration1244 = 300;
    // Seven seconds would be slider position 70, but the slider ends at 50; the stored value must
    // survive being shown as 50.
    m_copy.general.duration2272 = 7 * 10'000'000;
    // Some of the low 24 bits are set and some are not, so the notices box is undetermined and has
    // to leave the word as it is.
    m_copy.general.optionWord = 0x123456;
    const ProductionSettings before = m_copy;
    PreferencesSheet& sheet = OpenSheet();
    // Selecting the next page leaves the current one. A refusal would keep the old selection,
    // which is why the index is compared each time.
    for (size_t index = 0; index < sheet.Pages()->GetPageCount(); ++index) {
        sheet.Pages()->SetSelection(index);
        ASSERT_EQ(sheet.Pages()->GetSelection(), static_cast<int>(index)) << "a page refused to be left";
    }
    // Returning to the first page makes the last one be left as well.
    sheet.Pages()->SetSelection(0);
    ASSERT_TRUE(sheet.Confirm());
    EXPECT_TRUE(m_copy == before);
    EXPECT_TRUE(m_prompt.Questions().empty());
    EXPECT_EQ(PageOf<PreferencesPage3117>(PreferencesSheet::Transitions).Length()->GetValue(), 50)
        << "seven seconds show at the slider's end";
}

TEST_F(PreferencesSheetTest, TheCleanUpPageIsOfferedByTheProfile)
{
    EXPECT_EQ(OpenSheet().Pages()->GetPageCount(), 5u);
    m_sheet->Destroy();
    // Without the entry the page is there; with 0 it is not. The sheet settles its pages while it
    // is built, so the entry is written before another one is opened.
    m_profile->WriteInt("App", PreferencesContext::kCleanupPageEntry, 0);
    EXPECT_EQ(OpenSheet().Pages()->GetPageCount(), 4u);
    EXPECT_EQ(m_sheet->FindPage(PreferencesSheet::Cleanup), nullptr);
}

TEST_F(PreferencesSheetTest, TheWorkingFolderIsCheckedBeforeAnythingIsCreated)
{
    PreferencesSheet& sheet = OpenSheet();
    auto& page = PageOf<PreferencesPage541>(PreferencesSheet::General);
    const wxString dataFolder = wxString::FromUTF8(m_dir.Path().string());
    struct Case {
        wxString typed;
        std::vector<PromptAnswer> answers;
        bool accepted;
        // Above 0 it is the one message expected; 0 leaves the questions unchecked, and -1 means
        // that nothing may be asked.
        int message;
        wxString folder;
    };
    // The order matters: once "relative" has been answered with yes, the same folder given in full
    // is accepted without a question. A relative name is resolved against the data folder and
    // stored with a closing slash, so "relative" becomes dataFolder/relative/.
    const Case cases[] = {
        {"", {}, false, IDS_WORK_FOLDER_EMPTY, ""},
        {dataFolder + "/a|b", {}, false, IDS_WORK_FOLDER_BAD_CHARACTERS, ""},
        {"relative", {AnswerNo}, false, 0, ""},
        {"relative", {AnswerYes}, true, 0, dataFolder + "/relative/"},
        {dataFolder + "/relative", {}, true, -1, dataFolder + "/relative/"},
    };
    for (const Case& c : cases) {
        const size_t asked = m_prompt.Questions().size();
        // Leave asks while it runs, so the answers have to be waiting before the call.
        for (const PromptAnswer answer : c.answers)
            m_prompt.QueueAnswer(answer);
        page.Folder()->SetValue(c.typed);
        EXPECT_EQ(page.Leave(), c.accepted) << c.typed;
        const std::vector<wxString> questions = AskedSince(asked);
        if (c.message > 0) {
            EXPECT_EQ(questions, std::vector<wxString>{LoadResourceString(c.message)}) << c.typed;
        } else if (c.message < 0) {
            EXPECT_TRUE(questions.empty()) << c.typed;
        }
        if (c.accepted) {
            EXPECT_EQ(m_copy.general.workFolder, c.folder) << c.typed;
        }
    }
    // The refused name must not have left a folder behind.
    EXPECT_FALSE(wxFileName::DirExists(dataFolder + "/a|b"));
    EXPECT_TRUE(sheet.Confirm());
}

TEST_F(PreferencesSheetTest, DurationsOutsideTheirRangeAreRefusedWithTheRange)
{
    OpenSheet();
    auto& page = PageOf<PreferencesPage541>(PreferencesSheet::General);
    struct Case {
        int row;
        const char* typed;
        bool accepted;
        int64_t stored;
    };
    // The edits show seconds and the settings hold thousandths, so "0.3" is stored as 300. "60.04"
    // counts as 60.0 and is stored as 60000, whereas "60.1" is above the range. Text that is no
    // number gets the same message as a number out of range.
    const Case cases[] = {
        {0, "0.3", true, 300},     {0, "60.04", true, 60000}, {0, "60.1", false, 0}, {0, "0.04", false, 0},
        {2, "5.0", true, 5000},    {2, "5.1", false, 0},      {4, "10", true, 10000}, {4, "9.9", false, 0},
        {4, "30.5", true, 30500},  {1, "abc", false, 0},
    };
    for (const Case& c : cases) {
        const size_t asked = m_prompt.Questions().size();
        // Resets each row to a value within its own range. Otherwise a text refused in the case
        // before would still stand in its row and make Leave fail for the wrong reason.
        for (int row = 0; row < PreferencesPage541::kDurationCount; ++row)
            page.Duration(row).Show(row == 4 ? 30000 : row == 2 ? 3000 : 5000);
        page.Duration(c.row).Edit()->SetValue(c.typed);
        EXPECT_EQ(page.Leave(), c.accepted) << c.typed;
        if (c.accepted) {
            // Listed in the order of the rows, so that c.row picks the setting its edit writes.
            const int64_t stored[] = {m_copy.general.duration1240, m_copy.general.duration1242,
                                      m_copy.general.duration1244, m_copy.general.duration1246,
                                      m_copy.general.duration1248};
            EXPECT_EQ(stored[c.row], c.stored) << c.typed;
        } else {
            // Row 2 ends at 5.0 and row 4 begins at 10.0; the other rows refused in the table run
            // from 0.1 to 60.0.
            const double highest = c.row == 2 ? 5.0 : 60.0;
            const double lowest = c.row == 4 ? 10.0 : 0.1;
            EXPECT_EQ(AskedSince(asked),
                      std::vector<wxString>{FormatResourceString(IDS_DURATION_OUT_OF_RANGE, lowest, highest)})
                << c.typed;
        }
    }
}

TEST_F(PreferencesSheetTest, TheNoticesCheckBoxSetsClearsOrKeepsTheNoticeBits)
{
    struct Case {
        int word;
        wxCheckBoxState shown;
        wxCheckBoxState chosen;
        int stored;
    };
    // The box stands for the low 24 bits, and the bits above them are kept. Clearing 0x7FFFFFF
    // leaves 0x7000000, and setting 0x1000000 gives 0x1FFFFFF. A word with some of the bits, such
    // as 0x401, shows as undetermined and stays unchanged unless the box is moved to another
    // state.
    const Case cases[] = {
        {0x7FFFFFF, wxCHK_CHECKED, wxCHK_UNCHECKED, 0x7000000},
        {0x1000000, wxCHK_UNCHECKED, wxCHK_CHECKED, 0x1FFFFFF},
        {0x0000401, wxCHK_UNDETERMINED, wxCHK_UNDETERMINED, 0x0000401},
        {0x0000401, wxCHK_UNDETERMINED, wxCHK_CHECKED, 0x0FFFFFF},
    };
    for (const Case& c : cases) {
        // Set before the sheet is opened, because the page takes the state of its box from the
        // word at that time.
        m_copy.general.optionWord = c.word;
        OpenSheet();
        auto& page = PageOf<PreferencesPage541>(PreferencesSheet::General);
        EXPECT_EQ(page.AllNotices()->Get3StateValue(), c.shown) << std::hex << c.word;
        page.AllNotices()->Set3StateValue(c.chosen);
        ASSERT_TRUE(page.Leave());
        EXPECT_EQ(m_copy.general.optionWord, c.stored) << std::hex << c.word;
        m_sheet->Destroy();
        // Cleared so that the fixture's destructor does not destroy the last sheet a second time.
        m_sheet = nullptr;
    }
}

TEST_F(PreferencesSheetTest, TheCompanionsLinkChangesOnlyWhenTheSheetIsConfirmed)
{
    // The link is on and the fake refuses to remove it, so the attempt made on confirming has to
    // fail.
    m_companion.integrated = true;
    m_companion.removable = false;
    PreferencesSheet& sheet = OpenSheet(PreferencesSheet::Companion);
    auto& page = PageOf<PreferencesPage3043>(PreferencesSheet::Companion);
    EXPECT_TRUE(page.Integration()->GetValue());
    page.Integration()->SetValue(false);
    page.StartWithEditor()->SetValue(false);
    ShowPage(PreferencesSheet::General);
    EXPECT_EQ(m_companion.calls, 0) << "leaving the page changes no link";
    // The default of -1 tells a missing entry from a stored 0: nothing has been written yet.
    EXPECT_EQ(m_profile->GetInt("App", PreferencesPage3043::kStartEntry, -1), -1);
    ASSERT_TRUE(sheet.Confirm()) << "a link that stays is told, and the sheet still closes";
    EXPECT_EQ(m_companion.calls, 1);
    EXPECT_EQ(m_prompt.QuestionTexts(), std::vector<wxString>{LoadResourceString(IDS_COMPANION_NOT_REMOVED)});
    EXPECT_EQ(m_profile->GetInt("App", PreferencesPage3043::kStartEntry, -1), 0);

    // Without the companion program both switches are off limits and nothing is asked of it.
    m_sheet->Destroy();
    // A new fake puts the call count back to 0, which the last check relies on.
    m_companion = FakeCompanion();
    m_companion.available = false;
    OpenSheet(PreferencesSheet::Companion);
    auto& unavailable = PageOf<PreferencesPage3043>(PreferencesSheet::Companion);
    EXPECT_FALSE(unavailable.Integration()->IsEnabled());
    EXPECT_FALSE(unavailable.StartWithEditor()->IsEnabled());
    ASSERT_TRUE(m_sheet->Confirm());
    EXPECT_EQ(m_companion.calls, 0);
}

TEST_F(PreferencesSheetTest, DaysAreCheckedOnlyWhileCleaningUpIsOn)
{
    OpenSheet(PreferencesSheet::Cleanup);
    auto& page = PageOf<PreferencesPage3044>(PreferencesSheet::Cleanup);
    struct Case {
        bool on;
        const char* days;
        bool accepted;
        int kept;
    };
    // The expected days carry over between cases. The record starts at 30, and the refused "0" and
    // "366" leave it there; 365 is accepted and then stays while cleaning up is off, when neither
    // "0" nor "x" is looked at. The last case stores 1, which is what confirming writes to the
    // profile.
    const Case cases[] = {{true, "0", false, 30}, {true, "366", false, 30}, {true, "365", true, 365},
                          {false, "0", true, 365}, {false, "x", true, 365}, {true, "1", true, 1}};
    for (const Case& c : cases) {
        const size_t asked = m_prompt.Questions().size();
        page.CleanUp()->SetValue(c.on);
        page.Days()->SetValue(c.days);
        EXPECT_EQ(page.Leave(), c.accepted) << c.days;
        EXPECT_EQ(page.Record().days, c.kept) << c.days;
        EXPECT_EQ(AskedSince(asked).size(), c.accepted ? 0u : 1u) << c.days;
    }
    EXPECT_EQ(m_profile->GetInt("App", "CleanupDays", -1), -1) << "nothing written before OK";
    ASSERT_TRUE(m_sheet->Confirm());
    EXPECT_EQ(m_profile->GetInt("App", "CleanupDays", -1), 1);
}

TEST_F(PreferencesSheetTest, TheTransitionLengthShowsNoneOrSeconds)
{
    m_copy.general.duration2272 = 0;
    OpenSheet(PreferencesSheet::Transitions);
    auto& page = PageOf<PreferencesPage3117>(PreferencesSheet::Transitions);
    EXPECT_EQ(page.LengthText(), LoadResourceString(IDS_TRANSITION_NONE));
    page.Length()->SetValue(15);
    // Setting the slider's value in code sends no event, so the event a user's drag would cause is
    // sent by hand to bring the text up to date.
    wxCommandEvent moved(wxEVT_SLIDER, IDC_TRANSITION_LENGTH);
    page.Length()->GetEventHandler()->ProcessEvent(moved);
    EXPECT_EQ(page.LengthText(), "1.5" + LoadResourceString(IDS_TRANSITION_SECONDS));
    ASSERT_TRUE(page.Leave());
    // The slider counts tenths of a second: 15 is 1.5 seconds, or 15,000,000 units.
    EXPECT_EQ(m_copy.general.duration2272, 15'000'000);
}

} // namespace
