/*
 * Checks the rules for texts typed into dialogs and for values kept between runs. Folder and
 * package paths are trimmed, completed and either accepted or refused with the id of a message. A
 * days record goes through an in-memory profile and back, and property edits are stored in a list
 * of keyed entries. Apart from the record, which is loaded and saved in turn, the tests compare
 * plain results.
 */
#include "ui/dialogs/core/WorkFolderCheck.h"

#include <gtest/gtest.h>

#include "platform/profile/ProfileStore.h"
#include "ui/dialogs/core/DaysOptionRecord.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

TEST(WorkFolderCheck, TextsBecomeFoldersOrAreRefused)
{
    struct Case {
        const char* typed;
        const char* folder;
        // 0 means accepted; otherwise it is the id of the message that says why not.
        int refusal;
    };
    // A relative text is put below /data/fw, so "work" becomes /data/fw/work/, and a closing slash
    // is added where there is none. Texts with bad characters are completed in the same way before
    // they are refused.
    const Case cases[] = {
        {"/tmp/work/", "/tmp/work/", 0},
        {"/tmp/work", "/tmp/work/", 0},
        {"  /tmp/work  ", "/tmp/work/", 0},
        {"work", "/data/fw/work/", 0},
        {"w", "/data/fw/w/", 0},
        {"", "", IDS_WORK_FOLDER_EMPTY},
        {"   ", "", IDS_WORK_FOLDER_EMPTY},
        {"/tmp/a|b", "/tmp/a|b/", IDS_WORK_FOLDER_BAD_CHARACTERS},
        {"/tmp/what?", "/tmp/what?/", IDS_WORK_FOLDER_BAD_CHARACTERS},
        {"re\"lative", "/data/fw/re\"lative/", IDS_WORK_FOLDER_BAD_CHARACTERS},
    };
    for (const Case& c : cases) {
        const WorkFolderText result = CheckWorkFolderText(wxString::FromUTF8(c.typed), "/data/fw");
        EXPECT_EQ(result.refusal, c.refusal) << c.typed;
        if (c.refusal != IDS_WORK_FOLDER_EMPTY) {
            EXPECT_EQ(result.folder, wxString::FromUTF8(c.folder)) << c.typed;
        }
    }
}

TEST(DaysOptionRecord, KeptInTheProfileWithDefaultsForImpossibleValues)
{
    std::unique_ptr<ProfileStore> profile = CreateMemoryProfile();
    DaysOptionRecord record;
    record.Load(*profile, "App");
    // Nothing is stored yet, so loading must give the defaults.
    EXPECT_EQ(record, DaysOptionRecord());
    record.optionOn = 1;
    record.optionAsk = 0;
    // 365 is still taken; one more, written below, is not.
    record.days = 365;
    record.Save(*profile, "App");
    DaysOptionRecord read;
    read.Load(*profile, "App");
    EXPECT_EQ(read, record);
    // Written past the record, since the point is what Load does with a number it finds
    // impossible.
    profile->WriteInt("App", "CleanupDays", 366);
    // The record still has 365 from the load before, so Load has to replace it with the default
    // and not just leave it.
    read.Load(*profile, "App");
    EXPECT_EQ(read.days, DaysOptionRecord::kDefaultDays);
}

} // namespace

#include "ui/dialogs/core/PackagePathCheck.h"

namespace {

TEST(PackagePathCheck, TheExtensionIsMadeThePackagesAndBadNamesAreRefused)
{
    struct Case {
        const char* typed;
        const char* path;
        int refusal;
        int detail;
    };
    // Only the last extension counts: holiday.avi changes its ending, a.b.fwpkg keeps its inner
    // dot, and .FWPKG is accepted with its capitals.
    const Case cases[] = {
        {"/home/me/holiday", "/home/me/holiday.fwpkg", 0, 0},
        {"/home/me/holiday.avi", "/home/me/holiday.fwpkg", 0, 0},
        {"/home/me/holiday.FWPKG", "/home/me/holiday.FWPKG", 0, 0},
        {" /home/me/a.b.fwpkg ", "/home/me/a.b.fwpkg", 0, 0},
        {"", "", IDS_PATH_EMPTY, 0},
        {"holiday", "holiday.fwpkg", IDS_PATH_INVALID, IDS_PATH_NOT_FULL},
        {"/home/me/", "", IDS_PATH_INVALID, IDS_PATH_NAME_MISSING},
        {"/home/me/.fwpkg", "/home/me/.fwpkg", IDS_PATH_NO_NAME, 0},
    };
    for (const Case& c : cases) {
        const PackagePath result = CheckPackagePath(c.typed, "fwpkg");
        EXPECT_EQ(result.refusal, c.refusal) << c.typed;
        EXPECT_EQ(result.detail, c.detail) << c.typed;
        // The path is compared for accepted texts only; in the refused cases the path column is
        // not checked.
        if (c.refusal == 0) {
            EXPECT_EQ(result.path, c.path) << c.typed;
        }
    }
}

} // namespace

#include "ui/dialogs/core/PropertyValueEdits.h"

namespace {

TEST(PropertyValueEdits, TextsReplaceOrJoinAndAnEmptyTextChangesNothing)
{
    PropertyValueList list;
    // An entry is key, text and flag. The controls asked for next belong to key 1, key 15 and key
    // 3, the last of which is not in the list yet.
    list.Entries() = {{1, "Old title", 0}, {15, "/out", 1}};
    const PropertyDefinition& title = *PropertyValueEdits::DefinitionOfControl(3082);
    const PropertyDefinition& folder = *PropertyValueEdits::DefinitionOfControl(3096);
    const PropertyDefinition& author = *PropertyValueEdits::DefinitionOfControl(3084);
    PropertyValueEdits::Store(list, title, "New title");
    PropertyValueEdits::Store(list, folder, "");
    // 300 letters are longer than an entry may be, so the stored text is cut to kLongestText.
    PropertyValueEdits::Store(list, author, wxString('a', 300));
    ASSERT_EQ(list.Entries().size(), 3u);
    EXPECT_EQ(list.Entries()[0], (PropertyValue{1, "New title", 0})) << "stays with the project: flag 0";
    EXPECT_EQ(list.Entries()[1], (PropertyValue{15, "/out", 1})) << "an empty text keeps the entry";
    EXPECT_EQ(list.Entries()[2].key, 3) << "a new key joins at the end";
    EXPECT_EQ(list.Entries()[2].text.length(), PropertyValueEdits::kLongestText);
    EXPECT_EQ(PropertyValueEdits::Shown(list, 15), "/out");
    EXPECT_EQ(PropertyValueEdits::Shown(list, 2), "");
    // A control without a property gives null, so a result may be dereferenced only for ids known
    // to have one.
    EXPECT_EQ(PropertyValueEdits::DefinitionOfControl(1), nullptr);
}

} // namespace
