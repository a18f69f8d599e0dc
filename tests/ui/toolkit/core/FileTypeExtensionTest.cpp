/*
 * Checks that a typed file name takes the extension of the type chosen in the filter list.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/FileTypeExtension.h"

TEST(FileTypeExtension, TheChosenTypeGivesTheTypedNameItsExtension)
{
    const std::vector<wxString> extensions = {"fwp", "mp4", "gif", "wav"};
    // The filter index counts from 1, so 2 means mp4. A dot in a folder name or at the start of
    // the file name does not begin an extension.
    const struct {
        const char* name;
        int filterIndex;
        const char* expected;
    } cases[] = {
        {"holiday.fwp", 2, "holiday.mp4"},
        {"holiday", 3, "holiday.gif"},
        {"/home/me/v1.2/holiday.fwp", 4, "/home/me/v1.2/holiday.wav"},
        {"/home/me/v1.2/holiday", 4, "/home/me/v1.2/holiday.wav"},
        {".hidden", 1, ".hidden.fwp"},
        {"", 2, ""},               // nothing typed: nothing written
        {"holiday.fwp", 5, "holiday.fwp"}, // outside the list: as typed
        {"holiday.fwp", 0, "holiday.fwp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceExtensionForFilter(c.name, c.filterIndex, extensions), c.expected) << c.name << " " << c.filterIndex;
}
