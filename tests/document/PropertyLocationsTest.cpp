/*
 * Property values are looked up by key, set and read by name on an output format record, and
 * carried with whole settings through an archive and an assignment. The record's value list holds
 * numeric keys rather than names, so the name tests also check the step from name to key. The
 * archive test writes its file under the fixture's home folder and reads it back into fresh
 * settings.
 */
#include "document/settings/PropertyLocations.h"

#include <gtest/gtest.h>

#include "document/settings/PropertyDefinitions.h"
#include "document/settings/ProductionSettings.h"
#include "tests/document/OutputTestEnvironment.h"

namespace {

using PropertyLocationsTest = OutputTestEnvironment;

TEST(PropertyDefinitions, LookUpByKey)
{
    const PropertyDefinition* title = FindPropertyDefinition(1);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->name, PropertyName::kTitle);
    EXPECT_EQ(FindPropertyDefinition(0), nullptr); // the end record is no property
    EXPECT_EQ(FindPropertyDefinition(999), nullptr);
    EXPECT_EQ(PropertyDefinitionTable().back().name, nullptr);
}

TEST(PropertyLocations, SetAndGetByNameIgnoringCase)
{
    OutputFormatRecord record;
    SetFolderLocation("First", "title", &record);
    // A second set under another casing replaces the first value, and the unknown name after it
    // adds nothing, so one entry remains.
    SetFolderLocation("Second", "TITLE", &record);
    SetFolderLocation("ignored", "NoSuchProperty", &record);
    ASSERT_EQ(record.valueList.Entries().size(), 1u);
    EXPECT_EQ(record.valueList.Entries()[0].key, 1);
    EXPECT_EQ(record.valueList.Entries()[0].flag, 0); // the inverse of the definition's flag
    EXPECT_EQ(GetFolderLocation("Title", &record), "Second");
    EXPECT_EQ(GetFolderLocation("Author", &record), "");
    EXPECT_EQ(GetFolderLocation("Title", nullptr), "");

    // Entries whose key the table does not know are skipped.
    record.valueList.Entries().insert(record.valueList.Entries().begin(), PropertyValue{77, "stray", 0});
    EXPECT_EQ(GetFolderLocation("Title", &record), "Second");
}

TEST_F(PropertyLocationsTest, ValueListTravelsWithTheSettings)
{
    ProductionSettings written;
    // The angle brackets, ampersand and line break must come back from the file unchanged.
    SetFolderLocation("A <title> & more\nlines", PropertyName::kTitle, &written.output.format);
    SetFolderLocation("/out/folder", PropertyName::kOutputFolder, &written.output.format);
    written.output.format.listingMode = 2;
    written.output.format.indexFileVariant = 1;
    const wxString path = Text(m_home / "settings.fws");
    {
        // The inner block destroys the writing archive before the reading one opens the same path.
        SettingsArchive archive(ArchiveMode::WriteDocument, path);
        written.Serialize(archive);
    }
    ProductionSettings read;
    SettingsArchive archive(ArchiveMode::ReadDocument, path);
    read.Serialize(archive);
    EXPECT_EQ(read.output.format.valueList, written.output.format.valueList);
    EXPECT_EQ(read.output.format.listingMode, 2);
    EXPECT_EQ(read.output.format.indexFileVariant, 1);

    ProductionSettings copy;
    // Assigning to an existing object tests the assignment operator, which a copy initialisation
    // would bypass.
    copy = written;
    EXPECT_EQ(copy.output.format.valueList, written.output.format.valueList);
}

} // namespace
