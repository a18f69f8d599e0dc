/*
 * Checks across the whole string table that no id repeats, and that an unknown id loads as empty
 * text.
 */
#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <set>

TEST(StringTable, EveryIdIsDefinedOnce)
{
    std::set<int> seen;
    for (const StringEntry& entry : AllStringEntries())
        EXPECT_TRUE(seen.insert(entry.id).second) << "string id " << entry.id << " is defined twice";
}

TEST(StringTable, UnknownIdGivesEmptyText)
{
    EXPECT_TRUE(LoadResourceString(-12345).empty());
}
