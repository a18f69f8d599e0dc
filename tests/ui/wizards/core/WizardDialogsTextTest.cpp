// The texts the wizard builds from the settings: the extended options' summary and
// the production's duration.
#include <gtest/gtest.h>

#include "document/settings/OutputListSettings.h"
#include "ui/wizards/core/ExtendedOptionsSummary.h"
#include "ui/wizards/core/ProductionDuration.h"

// One list is changed step by step, so each expected text also depends on the settings made before
// it.
TEST(ExtendedOptionsSummary, DescribesTheFirstOptionSet)
{
    OutputListSettings list;
    list.ownFolderOption6 = 1;
    EXPECT_EQ(DescribeExtendedOptions(list),
              "Folder options:\nNo folder options.\nThe folder's other files are kept.");

    list.ownFolderOption2 = 1;
    list.outputInOwnFolder = 1; // the text option is described alone
    // 30 characters is the longest name shown whole. One more and it is cut to 27 plus three dots,
    // 30 again, and the space before the bracket goes.
    list.ownFolderText = wxString('a', 30);
    EXPECT_EQ(DescribeExtendedOptions(list), "Folder options:\nOutputs in a named folder.\nName: " +
                                                 wxString('a', 30) + " (contents kept)\nThe folder's other files are kept.");
    list.ownFolderText = wxString('b', 31);
    EXPECT_TRUE(DescribeExtendedOptions(list).Contains("Name: " + wxString('b', 27) + "...(contents kept)"));

    // With the named folder off, outputInOwnFolder, still set from above, gets its line.
    list.ownFolderOption2 = 0;
    list.dialog1989LastFlag = 3;
    list.ownFolderOption6 = 0;
    EXPECT_EQ(DescribeExtendedOptions(list), "Folder options:\nEach output in a folder named after its title.\n\n"
                                             "The folder's other files may be replaced.");
}

TEST(ProductionDuration, TheRangeShortensTheDurationAndHoursMinutesSecondsSplitIt)
{
    // Durations count units of 100 nanoseconds, ten million to the second.
    constexpr int64_t kSecond = 10'000'000;
    EXPECT_EQ(ProducedDuration(60 * kSecond, 10 * kSecond, 40 * kSecond), 30 * kSecond);
    EXPECT_EQ(ProducedDuration(60 * kSecond, 10 * kSecond, -1), 60 * kSecond) << "an open range is ignored";
    // A range that ends beyond the production does not lengthen it: 0 to 40 seconds of 20 gives
    // 20.
    EXPECT_EQ(ProducedDuration(20 * kSecond, 0, 40 * kSecond), 20 * kSecond);
    // 3725 seconds are 3600 + 2 * 60 + 5.
    EXPECT_EQ(DurationText(3725 * kSecond, 1), "1:02:05");
}
