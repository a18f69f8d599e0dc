/*
 * Checks how two list entries are ordered for a chosen column and how a typed date is read. The
 * date check returns an optional, so an accepted empty field stays distinct from a refused text.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/SortedListEntry.h"

TEST(SortedListEntryTest, EntriesCompareByTheSortColumn)
{
    const SortedListEntry older{"Beta", "b", 100, 500};
    const SortedListEntry newer{"Alpha", "a", 200, 300};
    const struct {
        int column;
        int sign; // of older against newer
    } cases[] = {{0, 1}, {1, 1}, {2, -1}, {7, 0}};
    for (const auto& c : cases) {
        const int result = CompareSortedListEntries(older, newer, c.column);
        // Only the sign counts, so the comparison may return a result of any size; column 7 ranks
        // the two entries equal.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.column;
        EXPECT_EQ(CompareSortedListEntries(older, older, c.column), 0);
    }
}

TEST(SortedListEntryTest, DateFieldsAreEmptyOrADateRewrittenInTheFormat)
{
    const wxString format = "%Y-%m-%d %H:%M";
    EXPECT_EQ(CheckDateField("", format), wxString());
    EXPECT_EQ(CheckDateField("2024-03-05 14:30", format), wxString("2024-03-05 14:30"));
    // The T separator is accepted, and the seconds drop out because the format has none.
    EXPECT_EQ(CheckDateField("2024-03-05T08:05:00", format), wxString("2024-03-05 08:05"));
    EXPECT_FALSE(CheckDateField("next tuesday-ish", format).has_value());
    EXPECT_FALSE(CheckDateField("2024-03-05 14:30 and more", format).has_value());
}
