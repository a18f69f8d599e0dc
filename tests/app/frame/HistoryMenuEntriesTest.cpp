#include <gtest/gtest.h>

#include "app/frame/HistoryMenuEntries.h"

namespace {

std::vector<wxString> Names(int count)
{
    std::vector<wxString> names;
    for (int index = 0; index < count; ++index)
        names.push_back(wxString::Format("step %d", index));
    return names;
}

std::vector<int> Targets(const std::vector<HistoryMenuEntry>& entries)
{
    std::vector<int> targets;
    for (const HistoryMenuEntry& entry : entries)
        targets.push_back(entry.targetIndex);
    return targets;
}

TEST(HistoryMenuEntriesTest, EachEntryRestoresTheStepBeforeItsName)
{
    // Three steps undone from the live state (position 3): newest first.
    const std::vector<HistoryMenuEntry> undo = UndoMenuEntries({"c", "b", "a"}, 3);
    EXPECT_EQ(Targets(undo), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(undo[1].name, "b");
    EXPECT_TRUE(UndoMenuEntries({}, 0).empty());

    // At step 1 of four: the names of steps 1..3, each leading one step further; the
    // last leads past the history and is left out.
    const std::vector<HistoryMenuEntry> redo = RedoMenuEntries({"b", "c", "current"}, 1);
    EXPECT_EQ(Targets(redo), (std::vector<int>{2, 3}));
    EXPECT_EQ(redo[0].name, "b");
    EXPECT_TRUE(RedoMenuEntries({"current"}, 3).empty());
    EXPECT_TRUE(RedoMenuEntries({}, 3).empty());
}

TEST(HistoryMenuEntriesTest, ListsAtMostTheStepsWithinTheLimit)
{
    const std::vector<HistoryMenuEntry> undo = UndoMenuEntries(Names(1500), 1500);
    ASSERT_EQ(undo.size(), size_t(kMaxHistoryMenuEntries));
    EXPECT_EQ(undo.back().targetIndex, 1500 - kMaxHistoryMenuEntries);

    const std::vector<HistoryMenuEntry> redo = RedoMenuEntries(Names(1500), 0);
    ASSERT_EQ(redo.size(), size_t(kMaxHistoryMenuEntries));
    EXPECT_EQ(redo.back().targetIndex, kMaxHistoryMenuEntries);
}

} // namespace
