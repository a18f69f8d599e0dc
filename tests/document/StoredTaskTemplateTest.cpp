/*
 * Checks that template entries live as text in text48 of the settings, so that separate readers of
 * the same settings agree, and that a change empties the cached copy in text49. Entries are
 * written from index 0 upwards, and a refused write leaves the stored text as it was.
 */
#include "document/preferences/StoredTaskTemplate.h"

#include <gtest/gtest.h>

#include "document/settings/GeneralSettings.h"

namespace {

AnnotationSubRecord Entry(const wxString& name)
{
    AnnotationSubRecord record;
    record.texts[0] = name;
    // The markup characters show that texts are escaped when stored and restored when read.
    record.texts[7] = name + " & <more>";
    record.lines = {"first line", "second"};
    record.rows.resize(2);
    record.rows[1].third = "row";
    return record;
}

TEST(StoredTaskTemplateTest, EntriesAreKeptAsTextInTheSettings)
{
    GeneralSettings settings;
    settings.text49 = "stale cache";
    StoredTaskTemplate stored(settings);
    AnnotationSubRecord read;
    EXPECT_FALSE(stored.GetEntry(0, &read)) << "no entries yet";

    ASSERT_TRUE(stored.SetEntry(0, Entry("one")));
    // An index equal to the number of entries appends; a lower one, as in the next call, replaces
    // in place.
    ASSERT_TRUE(stored.SetEntry(1, Entry("two")));
    ASSERT_TRUE(stored.SetEntry(0, Entry("first")));
    EXPECT_TRUE(settings.text49.empty()) << "a change drops the cached copy";

    // A second reader of the same settings sees what was written.
    const StoredTaskTemplate again(settings);
    ASSERT_TRUE(again.GetEntry(0, &read));
    EXPECT_EQ(read.texts[0], "first");
    EXPECT_EQ(read.texts[7], "first & <more>");
    EXPECT_EQ(read.lines, Entry("first").lines);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[1].third, "row");
    ASSERT_TRUE(again.GetEntry(1, &read));
    EXPECT_EQ(read.texts[0], "two");
    EXPECT_FALSE(again.GetEntry(2, &read));
}

TEST(StoredTaskTemplateTest, IndexesBeyondTheEndAndBrokenTextsAreRefused)
{
    GeneralSettings settings;
    StoredTaskTemplate stored(settings);
    ASSERT_TRUE(stored.SetEntry(0, Entry("one")));
    const wxString before = settings.text48;
    // With one entry stored, index 1 would append, while 2 would leave a gap.
    for (int index : {-1, 2, 1'000'000'000})
        EXPECT_FALSE(stored.SetEntry(index, Entry("far"))) << index;
    EXPECT_EQ(settings.text48, before);

    settings.text48 = "<not a template";
    AnnotationSubRecord read;
    EXPECT_FALSE(stored.GetEntry(0, &read));
    // A text that cannot be parsed is kept, not replaced by a new template.
    EXPECT_FALSE(stored.SetEntry(0, Entry("lost")));
    EXPECT_EQ(settings.text48, "<not a template");
}

} // namespace
