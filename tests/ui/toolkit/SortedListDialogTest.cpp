/*
 * Drives SortedListDialog through removing, adding, editing and cancelling, and checks the entries
 * it was given. The dialog works on the fixture's own vector through a pointer, so results are
 * read from m_entries and not from the list control. The main dialog is shown without being modal;
 * the entry dialogs it opens are modal and are driven by steps. Questions are answered by the
 * fixture's prompt, whose answers are queued beforehand.
 */
#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include "resources/StringTable.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "ui/toolkit/dialogs/SortedListDialog.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {

class SortedListDialogTest : public WxServicesTest {
protected:
    SortedListDialog& Open()
    {
        m_dialog = new SortedListDialog(nullptr, "Notes", &m_entries);
        m_dialog->Show();
        return *m_dialog;
    }
    ~SortedListDialogTest() override
    {
        if (m_dialog)
            m_dialog->Destroy();
    }
    // Takes indices into m_entries, not row numbers, and maps each row back through EntryOfRow, so
    // it works in any sort order. Rows not named are deselected.
    void SelectEntries(std::initializer_list<int> entries)
    {
        wxListCtrl* list = m_dialog->List();
        for (long row = 0; row < list->GetItemCount(); ++row) {
            const bool wanted = std::find(entries.begin(), entries.end(), m_dialog->EntryOfRow(row)) != entries.end();
            list->SetItemState(row, wanted ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        }
    }
    // Builds a step that fills in both fields and presses OK. It keeps only the two pointers, so
    // the strings must live until the step has run; the callers pass literals.
    static ModalStep Texts(const char* first, const char* second)
    {
        return [first, second](wxDialog& dialog, wxUIActionSimulator& input) {
            ReplaceText(input, *dialog.FindWindow(IDC_ENTRY_FIRST_TEXT), first);
            ReplaceText(input, *dialog.FindWindow(IDC_ENTRY_SECOND_TEXT), second);
            PumpFor(std::chrono::milliseconds(400)); // the texts are checked every 350 ms
            ClickOn(input, *dialog.FindWindow(wxID_OK));
        };
    }

    // The last two numbers are the creation and change times. They are tiny, so any time taken
    // from the clock is greater and an updated entry is easy to tell.
    std::vector<SortedListEntry> m_entries{
        {"a", "1", 10, 10}, {"b", "2", 20, 20}, {"c", "3", 30, 30}, {"d", "4", 40, 40}, {"e", "5", 50, 50}};
    SortedListDialog* m_dialog = nullptr;
};

TEST_F(SortedListDialogTest, RemovingSelectedRowsRemovesExactlyThoseEntriesAfterAsking)
{
    SortedListDialog& dialog = Open();
    dialog.SortItems(0);
    dialog.SortItems(0); // descending: the rows are no longer in entry order
    // The indices are d, a and c, neither in order nor all adjacent. Removing a first would shift
    // the others down by one, so a removal that ignored this would not leave exactly b and e.
    SelectEntries({3, 0, 2});
    m_prompt.QueueAnswer(AnswerNo);
    dialog.RemoveSelected();
    EXPECT_EQ(m_entries.size(), 5u);
    EXPECT_FALSE(dialog.IsModified()) << "nothing confirmed yet";
    m_prompt.QueueAnswer(AnswerYes);
    dialog.RemoveSelected();
    ASSERT_EQ(m_entries.size(), 2u);
    EXPECT_EQ(m_entries[0].firstText, "b");
    EXPECT_EQ(m_entries[1].firstText, "e");
    EXPECT_EQ(m_prompt.QuestionTexts().back(), FormatResourceString(IDS_SORTED_LIST_REMOVE_SEVERAL, 3));
    EXPECT_TRUE(dialog.IsModified());
}

TEST_F(SortedListDialogTest, AddingAndEditingTwiceKeepTheCreationTime)
{
    SortedListDialog& dialog = Open();
    ASSERT_TRUE(RunModalSteps([&] { dialog.AddEntry(); }, {Texts("New", "note")}));
    ASSERT_EQ(m_entries.size(), 6u);
    EXPECT_EQ(m_entries.back().firstText, "New");
    EXPECT_GT(m_entries.back().created, 50);
    EXPECT_TRUE(dialog.IsModified());

    SelectEntries({1});
    ASSERT_EQ(dialog.List()->GetSelectedItemCount(), 1);
    // The row is selected only once, so the second edit also needs the selection to survive the
    // first.
    for (const char* text : {"once", "twice"})
        ASSERT_TRUE(RunModalSteps([&] { dialog.EditSelected(); }, {Texts("b", text)}));
    EXPECT_EQ(m_entries[1].secondText, "twice");
    EXPECT_EQ(m_entries[1].created, 20) << "editing keeps the creation time";
    EXPECT_GT(m_entries[1].changed, 20);
}

TEST_F(SortedListDialogTest, ACancelledEntryChangesNothing)
{
    SortedListDialog& dialog = Open();
    // The step presses Cancel without typing anything; neither the vector nor the modified flag
    // may change.
    ASSERT_TRUE(RunModalSteps([&] { dialog.AddEntry(); }, {[](wxDialog& entry, wxUIActionSimulator& input) {
                                  ClickOn(input, *entry.FindWindow(wxID_CANCEL));
                              }}));
    EXPECT_EQ(m_entries.size(), 5u);
    EXPECT_FALSE(dialog.IsModified());
}

} // namespace
