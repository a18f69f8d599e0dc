// The style manager's rules without its window: the corrections of margins and marker,
// the pictures and names it takes, where a new style's files go, and how its list goes
// back into the styles, their files and the objects, down to the purge.
#include <gtest/gtest.h>

#include "document/assets/StyleFiles.h"
#include "model/overlays/OverlayObjectA.h"
#include "platform/files/PathHelpers.h"
#include "tests/support/ScopedDataHome.h"
#include "tests/support/TempDir.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/editors/core/OverlayStyleRecords.h"
#include "ui/editors/core/StyleEditEntries.h"

namespace {

// Takes the style manager's rules in the order a user meets them: a number or text is checked, a
// new style gets a target path, and the edited list is applied. Checks return 0 or the id of a
// message, and for numbers a corrected value as well. StyleEditEntry is the unit of editing:
// entries are made from the user's records or from a chosen picture, changed by the caller, and
// take effect through ApplyStyleEntries, which updates records, files and objects together.
// Deletion needs a further step, PurgeRemoved. Paths cross from std::filesystem to wxString as
// UTF-8 in this helper.
wxString WxPath(const std::filesystem::path& path)
{
    return wxString::FromUTF8(path.string());
}

// Sets the four margins only; the marker fields keep the defaults of StyleNumbers, and the marker
// checks below depend on the picture's size alone.
StyleNumbers Numbers(int left, int right, int top, int bottom)
{
    StyleNumbers numbers;
    numbers[StyleField::Left] = left;
    numbers[StyleField::Right] = right;
    numbers[StyleField::Top] = top;
    numbers[StyleField::Bottom] = bottom;
    return numbers;
}

// The user's data folder (and so the user's style folder) inside a temporary folder.
class UserStylesTest : public ::testing::Test {
protected:
    // Runs after the members are built, so UserStyleFolder already points into the temporary
    // folder and not at the real data of whoever runs the tests.
    UserStylesTest() { CreateFolderPath(UserStyleFolder()); }

    // The order of these two matters: the data home is built from m_dir's path and, being declared
    // later, is destroyed before the folder is.
    TempDir m_dir;
    ScopedDataHome m_dataHome{m_dir / "data"};
};

} // namespace

TEST(StyleEditEntriesTest, MarginsAndMarkerAreCorrectedInsideThePicture)
{
    constexpr int kWidth = 100, kHeight = 60;
    // Opposite margins must leave at least one pixel between them. With 100 pixels of width and 20
    // on the right, left may be at most 79; with 10 on the left, right at most 89. In the height
    // of 60, a bottom of 15 allows a top of 44, and a top of 5 allows a bottom of 54.
    const StyleNumbers numbers = Numbers(10, 20, 5, 15);
    struct Case {
        StyleField field;
        int value;
        bool ok;
        int corrected, stringId, formatArg;
    } const cases[] = {
        {StyleField::Left, 79, true, 0, 0, -1},
        {StyleField::Left, 80, false, 79, EditorString::kLeftMarginTooLarge, -1},
        {StyleField::Left, -1, false, 79, EditorString::kLeftMarginNegative, 80},
        {StyleField::Right, 90, false, 89, EditorString::kRightMarginWrong, 90},
        {StyleField::Right, -3, false, 89, EditorString::kRightMarginWrong, 90},
        {StyleField::Top, 45, false, 44, EditorString::kTopMarginTooLarge, -1},
        {StyleField::Top, -1, false, 44, EditorString::kTopMarginNegative, 45},
        {StyleField::Bottom, 55, false, 54, EditorString::kBottomMarginWrong, 55},
        {StyleField::Bottom, 0, true, 0, 0, -1},
        {StyleField::MarkerX, 100, false, 99, EditorString::kMarkerXWrong, 100},
        {StyleField::MarkerY, 59, true, 0, 0, -1},
        {StyleField::MarkerY, -1, false, 59, EditorString::kMarkerYWrong, 60},
    };
    for (const Case& test : cases) {
        const StyleFieldCheck check = CheckStyleField(test.field, test.value, numbers, kWidth, kHeight);
        SCOPED_TRACE(testing::Message() << "field " << static_cast<int>(test.field) << " value " << test.value);
        EXPECT_EQ(check.ok, test.ok);
        // For an accepted value only ok has a meaning; the remaining columns of such rows are
        // fillers and are not compared.
        if (test.ok)
            continue;
        EXPECT_EQ(check.corrected, test.corrected);
        EXPECT_EQ(check.stringId, test.stringId);
        EXPECT_EQ(check.formatArg, test.formatArg);
    }
}

TEST(StyleEditEntriesTest, PicturePathsAndNamesAreChecked)
{
    wxString rejected;
    EXPECT_EQ(CheckStylePicturePath(wxT("/home/ann/frame.png"), &rejected), 0);
    // Blank text, a path without a folder and a folder without a file name share one message. The
    // accepted path above has no file made for it, so this check looks at the text only.
    EXPECT_EQ(CheckStylePicturePath(wxT("  "), &rejected), EditorString::kPicturePathBad);
    EXPECT_EQ(CheckStylePicturePath(wxT("frame.png"), &rejected), EditorString::kPicturePathBad);
    EXPECT_EQ(CheckStylePicturePath(wxT("/home/ann/"), &rejected), EditorString::kPicturePathBad);
    // A control character gets a message of its own, and the part at fault, here the folder, comes
    // back through the second argument. The escape ends before "nn" because n is no hexadecimal
    // digit; a letter from a to f in its place would become part of the character's code.
    EXPECT_EQ(CheckStylePicturePath(wxT("/home/a\x01nn/frame.png"), &rejected), EditorString::kPicturePathRefused);
    EXPECT_EQ(rejected, wxT("/home/a\x01nn/"));

    EXPECT_EQ(CheckStyleName(wxT("Speech bubble")), 0);
    // Spaces within a name are fine, but a name of nothing else counts as empty. A tab is
    // forbidden even between words.
    EXPECT_EQ(CheckStyleName(wxT("   ")), EditorString::kStyleNameEmpty);
    EXPECT_EQ(CheckStyleName(wxT("Two\tparts")), EditorString::kStyleNameForbidden);
}

TEST(StyleEditEntriesTest, NewStylesTakeNumberedNamesWhileTheirsAreTaken)
{
    TempDir dir;
    const wxString folder = WxPath(dir / "styles");
    const wxString chosen = WxPath(dir.MakeFile("pictures/frame.jpeg"));
    std::vector<StyleEditEntry> entries;

    // Nothing is listed and the style folder holds no files, so the picture keeps its name. The
    // definition takes the same base name with its own extension, which is why two pictures that
    // differ only by extension collide later on.
    const StyleTarget first = NewStyleTarget(folder, chosen, entries);
    EXPECT_EQ(first.key, folder + wxT("/frame.jpeg"));
    EXPECT_EQ(first.definition, folder + wxT("/frame.") + StyleDefinitionExtension) << "any extension, one rule";
    entries.push_back(NewStyleEntry(chosen, first, wxT("Frame")));

    // The chosen picture is the same, but its key is now held by an entry. No file has been copied
    // yet, so the list alone makes the name taken.
    const StyleTarget second = NewStyleTarget(folder, chosen, entries);
    EXPECT_EQ(second.key, folder + wxT("/frame (1).jpeg"));
    EXPECT_EQ(second.definition, StyleDefinitionPath(second.key));

    // A picture of another type with the same name would share the definition; a file
    // already in the folder is never overwritten.
    dir.MakeFile("styles/logo (1).png");
    // The second target was never added to the entries, so (1) is still free for this picture.
    const StyleTarget other = NewStyleTarget(folder, WxPath(dir.MakeFile("pictures/frame.png")), entries);
    EXPECT_EQ(other.key, folder + wxT("/frame (1).png"));
    // A numbered file in the folder does not take the plain name: logo.png is free although logo
    // (1).png exists. Once logo.png is there too, the count passes over 1 and arrives at 2.
    EXPECT_EQ(NewStyleTarget(folder, WxPath(dir.MakeFile("pictures/logo.png")), {}).key, folder + wxT("/logo.png"));
    dir.MakeFile("styles/logo.png");
    EXPECT_EQ(NewStyleTarget(folder, WxPath(dir / "pictures/logo.png"), {}).key, folder + wxT("/logo (2).png"));
}

TEST_F(UserStylesTest, TheManagersListGoesBackIntoFilesRecordsAndObjects)
{
    // A stored user style used by an object, and a shipped one.
    OverlayObjectRecord stored;
    stored.key = UserStyleFolder() + wxT("bubble.png");
    stored.displayName = wxT("Bubble");
    stored.resource.file = stored.key;
    m_dir.MakeFile("data/framewright/styles/bubble.png", "old picture");
    // The definition has to be on disk next to its picture, since Load below builds the records
    // from files and not from these variables.
    ASSERT_TRUE(WriteStyle(StyleDefinitionPath(stored.key), wxString(), stored));
    OverlayObjectRecord shipped;
    shipped.key = WxPath(m_dir.MakeFile("shipped/styles/arrow.png"));
    ASSERT_TRUE(WriteStyle(StyleDefinitionPath(shipped.key), wxString(), shipped));

    OverlayStyleRecords styles;
    // Only the shipped folder is passed, yet two records come back: Load reads the user's folder
    // as well. Shipped styles come first, so the user's style is at index 1, which the checks
    // below rely on.
    styles.Load(WxPath(m_dir / "shipped/styles"));
    ASSERT_EQ(styles.Count(), 2);
    std::vector<StyleEditEntry> entries = UserStyleEntries(styles.Records());
    ASSERT_EQ(entries.size(), 1u) << "only the user's own styles are managed";
    EXPECT_EQ(entries[0].definitionPath, StyleDefinitionPath(stored.key));

    // Objects carry their own copy of the style's name and margins, so a change of the style has
    // to be written into those that use its key. The second object uses the shipped style and must
    // come through unchanged.
    OverlayObjectA user;
    user.key = stored.key;
    user.styleName = wxT("Bubble");
    OverlayObjectA other;
    other.key = shipped.key;
    other.styleName = wxT("Arrow");

    // Rename and re-margin the stored style; add one from a picture outside.
    entries[0].modified = true;
    entries[0].record.displayName = wxT("Cloud");
    entries[0].record.sliceLeft = 7;
    entries[0].record.sliceBottom = 3;
    const auto chosen = m_dir.MakeFile("Pictures/star.png", "star picture");
    // The target is worked out from the entries as they are before this one is added, so the new
    // style cannot collide with itself.
    entries.push_back(NewStyleEntry(WxPath(chosen), NewStyleTarget(UserStyleFolder(), WxPath(chosen), entries),
                                    wxT("Star")));
    ApplyStyleEntries(entries, styles, {&user, &other});

    ASSERT_EQ(styles.Count(), 3);
    EXPECT_EQ(styles.GetRecordAt(1).displayName, wxT("Cloud"));
    EXPECT_EQ(user.styleName, wxT("Cloud"));
    EXPECT_EQ(user.slice.left, 7);
    EXPECT_EQ(user.slice.bottom, 3);
    EXPECT_EQ(other.styleName, wxT("Arrow"));
    const wxString starKey = UserStyleFolder() + wxT("star.png");
    EXPECT_TRUE(FileExists(starKey)) << "the user's picture is copied into the user's style folder";
    // A second set of records, read from disk only, shows that the rename, the margins and the new
    // style reached the files and not just the list in memory.
    OverlayStyleRecords reloaded;
    reloaded.Load(WxPath(m_dir / "shipped/styles"));
    ASSERT_EQ(reloaded.Count(), 3);
    EXPECT_EQ(reloaded.GetRecordAt(1).displayName, wxT("Cloud"));
    EXPECT_EQ(reloaded.GetRecordAt(1).sliceLeft, 7);
    EXPECT_EQ(reloaded.GetRecordAt(2).key, starKey);

    // Deleting both user styles and purging takes their files from the style folder
    // and leaves the picture the user chose where it was.
    entries = UserStyleEntries(reloaded.Records());
    for (StyleEditEntry& entry : entries) {
        entry.record.removeFlag = 1;
        entry.modified = true;
    }
    ApplyStyleEntries(entries, reloaded, {});
    reloaded.PurgeRemoved({UserStyleFolder()});
    ASSERT_EQ(reloaded.Count(), 1);
    EXPECT_EQ(reloaded.GetRecordAt(0).key, shipped.key);
    // A style owns two files, picture and definition, and both must go for both styles.
    for (const wxString& gone : {starKey, StyleDefinitionPath(starKey), stored.key, StyleDefinitionPath(stored.key)})
        EXPECT_FALSE(FileExists(gone)) << gone;
    EXPECT_TRUE(FileExists(WxPath(chosen)));
    EXPECT_TRUE(FileExists(shipped.key));
}
