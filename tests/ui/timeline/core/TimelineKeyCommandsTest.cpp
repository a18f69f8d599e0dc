/*
 * Checks the table that turns a timeline key with its Shift and Alt state into a command number,
 * one row per key and four lookups per row.
 */
#include "ui/timeline/core/TimelineKeyCommands.h"

#include <gtest/gtest.h>

TEST(TimelineKeyCommands, EveryKeyAndModifierSendsItsCommandOrPassesOn)
{
    struct Row {
        TimelineKey key;
        int plain, alt, shift, shiftAlt;
    };
    // Zero means the key is passed on: Home and End with Alt have no command, with or without
    // Shift.
    const Row rows[] = {
        {TimelineKey::Left, 32918, 1003, 32914, 32922},
        {TimelineKey::Right, 32919, 1004, 32915, 32913},
        {TimelineKey::Home, 32819, 0, 32916, 0},
        {TimelineKey::End, 32820, 0, 32917, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.key));
        EXPECT_EQ(TimelineKeyCommand(row.key, false, false), row.plain);
        EXPECT_EQ(TimelineKeyCommand(row.key, false, true), row.alt);
        EXPECT_EQ(TimelineKeyCommand(row.key, true, false), row.shift);
        EXPECT_EQ(TimelineKeyCommand(row.key, true, true), row.shiftAlt);
    }
}
