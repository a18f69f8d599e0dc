// Style records of the object editor: how an object's key finds its style, the
// default sizes, the numbering of new objects, and a purge that deletes a removed
// style's files only inside the style folders it is given.
#include <gtest/gtest.h>

#include "document/assets/StyleFiles.h"
#include "model/overlays/OverlayObjectA.h"
#include "platform/files/PathHelpers.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"
#include "ui/editors/core/ObjectNumbers.h"
#include "ui/editors/core/OverlayObjectKinds.h"
#include "ui/editors/core/OverlayStyleRecords.h"

// Fills OverlayStyleRecords by hand and follows an object's key through it: the key finds a
// record, the record gives a size, and a failed lookup gives defaults instead of an error. Records
// flagged as removed stay in the list until PurgeRemoved takes them out and deletes files within
// the folders it is passed. The numbering of new objects and the choice of class by style picture
// are checked alongside, as free functions that need no records.
TEST(OverlayStyleRecordsTest, KeysMatchByTextOrByPictureNameInStyleFolders)
{
    struct Case {
        const char* objectKey;
        const char* recordKey;
        bool match;
    };
    // Equal text matches at once. Otherwise the picture names must agree and both pictures must
    // lie in a folder called styles, which lets a project find its style after the installation
    // has moved. The third and fourth cases break the folder rule on one side each, the fifth has
    // different names, and an empty object key finds nothing.
    const Case cases[] = {
        {"/a/styles/callout.png", "/a/styles/callout.png", true},
        {"/old/install/styles/callout.png", "/usr/share/framewright/styles/callout.png", true},
        {"/old/pictures/callout.png", "/usr/share/framewright/styles/callout.png", false},
        {"/a/styles/callout.png", "/b/elsewhere/callout.png", false},
        {"/a/styles/callout.png", "/b/styles/speech.png", false},
        {"", "/b/styles/", false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(OverlayStyleRecords::KeysMatch(test.objectKey, test.recordKey), test.match)
            << test.objectKey << " / " << test.recordKey;
}

TEST(OverlayStyleRecordsTest, LookupsAndDefaultSizes)
{
    OverlayStyleRecords styles;
    OverlayObjectRecord sized;
    sized.key = wxT("/x/styles/a.png");
    sized.defaultWidth = 200;
    sized.defaultHeight = 100;
    OverlayObjectRecord unsized;
    unsized.key = wxT("/x/styles/b.png");
    // The order matters below: the sized record is index 0, the one Ensure falls back to, and the
    // unsized one is index 1.
    styles.Records() = {sized, unsized};

    OverlayObjectA object;
    object.defaultWidth = 33;
    object.defaultHeight = 44;
    object.key = sized.key;
    EXPECT_EQ(styles.FindRecordIndex(&object), 0);
    // The style's 200 by 100 wins over the object's own 33 by 44, which counts only where the
    // style has no size.
    EXPECT_EQ(styles.GetDefaultSize(&object), std::make_pair(200, 100));
    object.key = unsized.key;
    EXPECT_EQ(styles.GetDefaultSize(&object), std::make_pair(33, 44)) << "the object's own when the style gives -1";
    object.key = wxT("/nowhere/c.png");
    EXPECT_EQ(styles.FindRecordIndex(&object), -1);
    // A failed lookup, by key or by an index past the two records, still yields a record, one with
    // an empty key. Callers tell a miss by that key or by the index -1.
    EXPECT_EQ(styles.GetRecordForObject(&object).key, wxString()) << "the default record";
    EXPECT_EQ(styles.GetRecordAt(7).key, wxString());
    EXPECT_EQ(styles.GetDefaultSize(nullptr), std::make_pair(0, 0));
    // The object still has the key that is in no record, and there is no style file to read for
    // it, so Ensure answers with index 0.
    EXPECT_EQ(styles.Ensure(object), 0) << "an unreadable style falls back to the first";
}

TEST(OverlayStyleRecordsTest, NewObjectsTakeTheSmallestFreeNumber)
{
    struct Case {
        const char* name;
        std::vector<const char*> names;
        int next;
    };
    // The number is the last word of a name, or the whole name if it has no space, and the first
    // gap from 1 up is taken: 1, 2 and 4 give 3. "Logo" counts as 0 and so takes nothing from the
    // count, leaving 2 after "Callout 1". "1a" is not read as 1, so 1 is still free.
    const Case cases[] = {
        {"none", {}, 1},
        {"numbers in use", {"Callout 1", "Callout 2", "Callout 4"}, 3},
        {"a name without a space that is no number counts as 0", {"Logo", "Callout 1"}, 2},
        {"a name that is a number", {"1", "Callout 2"}, 3},
        {"a last word with a letter in it", {"Callout 1a"}, 1},
    };
    for (const Case& test : cases) {
        // NextObjectNumber takes plain pointers, so this vector keeps the objects alive. Its
        // growth moves the unique_ptrs but not the objects, and the pointers collected earlier
        // stay good.
        std::vector<std::unique_ptr<OverlayObject>> owned;
        std::vector<OverlayObject*> objects;
        for (const char* name : test.names) {
            owned.push_back(std::make_unique<OverlayObjectA>());
            owned.back()->name = name;
            objects.push_back(owned.back().get());
        }
        EXPECT_EQ(NextObjectNumber(objects), test.next) << test.name;
    }
}

TEST(OverlayStyleRecordsTest, PurgeDeletesOnlyInsideTheStyleFolders)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "styles");
    const auto picture = dir.MakeFile("styles/mine.png", "p");
    const auto outside = dir.MakeFile("elsewhere/precious.txt", "keep me");
    OverlayObjectRecord removed;
    removed.key = PathText(picture);
    removed.removeFlag = 1;
    removed.resource.file = removed.key;
    ASSERT_TRUE(WriteStyle(StyleDefinitionPath(removed.key), wxString(), removed));
    // A copy with the remove flag set, whose paths begin with the style folder but leave it again
    // through "..". Comparing the beginning of the text would take them for files inside.
    OverlayObjectRecord hostile = removed;
    hostile.key = PathText(dir / "styles" / ".." / "elsewhere" / "precious.png");
    hostile.resource.file = PathText(dir / "styles" / ".." / "elsewhere" / "precious.txt");
    OverlayObjectRecord kept;
    kept.key = PathText(dir / "styles" / "kept.png");

    OverlayStyleRecords styles;
    styles.Records() = {removed, kept, hostile};
    styles.PurgeRemoved({PathText(dir / "styles")});
    // Both flagged records leave the list, even the one whose files must stay; the folder rule
    // limits the deleting of files, not the removal of records.
    ASSERT_EQ(styles.Count(), 1);
    EXPECT_EQ(styles.GetRecordAt(0).key, kept.key);
    EXPECT_FALSE(FileExists(PathText(picture)));
    EXPECT_FALSE(FileExists(StyleDefinitionPath(removed.key)));
    EXPECT_TRUE(FileExists(PathText(outside))) << "a file outside the style folders is never deleted";
}

TEST(OverlayStyleRecordsTest, StylePicturesChooseTheObjectClass)
{
    // The class follows from the picture's name without regard to letter case, as Pointer.PNG
    // shows. The test creates none of these pictures, so the path is enough.
    EXPECT_EQ(ObjectKind::MakeForStyle(wxT("/s/styles/highlight.png"), nullptr, -1)->GetKindName(), ObjectKind::K1);
    EXPECT_EQ(ObjectKind::MakeForStyle(wxT("/s/styles/Pointer.PNG"), nullptr, -1)->GetKindName(), ObjectKind::K2);
    EXPECT_EQ(ObjectKind::MakeForStyle(wxT("/s/styles/speech.png"), nullptr, -1)->GetKindName(), ObjectKind::K3);
    EXPECT_TRUE(ObjectKind::IsStyled(*ObjectKind::MakeForStyle(wxT("/s/styles/shape.png"), nullptr, -1)));
}
