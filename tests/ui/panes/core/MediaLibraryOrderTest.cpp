/*
 * Checks how the library's entries are sorted, grouped and broken into rows, and how a file's kind
 * is guessed from its path. The layout does not move the entries: it yields a list of indexes into
 * them and a list of rows, which the helpers here turn back into names and counts. The order is a
 * small value that Choose derives anew from the key the user picks.
 */
#include "ui/panes/core/MediaLibraryOrder.h"

#include <gtest/gtest.h>

namespace {

// The id is derived from the size, so entries built without a size share the id 1. That does no
// harm here, as the checks go by index and name.
MediaFileEntry Entry(const char* name, MediaKind kind, uint64_t size = 0, int width = 0, int height = 0,
                     double seconds = 0)
{
    MediaFileEntry entry;
    entry.id = size + 1;
    entry.name = entry.path = wxString::FromUTF8(name);
    entry.kind = kind;
    entry.fileSize = size;
    entry.width = width;
    entry.height = height;
    entry.durationSeconds = seconds;
    return entry;
}

// Follows the sorted indexes back to the names, so an expected order can be written as plain text.
std::vector<wxString> ShownNames(const std::vector<MediaFileEntry>& entries, const LibraryLayout& layout)
{
    std::vector<wxString> names;
    for (size_t index : layout.sorted)
        names.push_back(entries[index].name);
    return names;
}

} // namespace

TEST(MediaLibraryOrder, EachKeySortsBothWaysAndDurationsUnderASecondApartCompareEqual)
{
    // No two keys put these three in the same order. For dimensions, both the widths (16, 64, 320)
    // and the areas (256, 3072, 76800) give C, b, a.
    const std::vector<MediaFileEntry> entries = {
        Entry("b", MediaKind::Video, 30, 64, 48, 2.9),
        Entry("a", MediaKind::Video, 10, 320, 240, 2.2),
        Entry("C", MediaKind::Video, 20, 16, 16, 5.0),
    };
    struct Case {
        LibrarySortKey key;
        std::vector<wxString> ascending;
    };
    // By name, "C" comes before "a" because upper-case letters have the lower character codes.
    const Case cases[] = {
        {LibrarySortKey::Name, {"C", "a", "b"}},        // case-sensitive
        {LibrarySortKey::Size, {"a", "C", "b"}},
        {LibrarySortKey::Dimensions, {"C", "b", "a"}},
        {LibrarySortKey::Duration, {"b", "a", "C"}},    // 2.9 and 2.2 stay in list order
    };
    for (const Case& c : cases) {
        LibraryOrder order;
        order.key = c.key;
        order.groups = false;
        EXPECT_EQ(ShownNames(entries, LayOutLibrary(entries, order, 1)), c.ascending) << static_cast<int>(c.key);
        order.ascending = false;
        std::vector<wxString> descending = ShownNames(entries, LayOutLibrary(entries, order, 1));
        // The entries of 2.9 and 2.2 seconds tie, so turning the order need not swap them. Only
        // the place of C is certain, and a plain reversal is expected just for the other keys.
        if (c.key == LibrarySortKey::Duration)
            EXPECT_EQ(descending.front(), "C");
        else
            EXPECT_EQ(descending, std::vector<wxString>(c.ascending.rbegin(), c.ascending.rend()));
    }
}

TEST(MediaLibraryOrder, ChoosingTheSameKeyTurnsTheOrderAndANewKeyStartsAscending)
{
    // A new order already sorts by name, ascending, so choosing Name at once turns it to
    // descending, and choosing it again turns it back.
    LibraryOrder order;
    order = order.Choose(LibrarySortKey::Name);
    EXPECT_FALSE(order.ascending);
    order = order.Choose(LibrarySortKey::Name);
    EXPECT_TRUE(order.ascending);
    // Two changes of key in a row: were the second to turn the order as a repeated key does, it
    // would end up descending.
    order = order.Choose(LibrarySortKey::Size).Choose(LibrarySortKey::Duration);
    EXPECT_EQ(order.key, LibrarySortKey::Duration);
    EXPECT_TRUE(order.ascending);
}

TEST(MediaLibraryOrder, GroupsComeUnderHeadingsFromTheLastGroupToTheFirstInRowsOfTheWidth)
{
    const std::vector<MediaFileEntry> entries = {
        Entry("v1", MediaKind::Video), Entry("s1", MediaKind::Audio),     Entry("v2", MediaKind::Video),
        Entry("r1", MediaKind::Recording), Entry("v3", MediaKind::Video), Entry("p1", MediaKind::StillPicture),
    };
    const LibraryLayout layout = LayOutLibrary(entries, LibraryOrder(), 2);
    // Within a group the default order by name applies, so the videos stay v1, v2, v3 although
    // other kinds lie between them in the list.
    EXPECT_EQ(ShownNames(entries, layout), (std::vector<wxString>{"r1", "p1", "s1", "v1", "v2", "v3"}));
    std::vector<std::pair<int, size_t>> rows; // heading group (or -1) and entry count
    for (const LibraryRow& row : layout.rows)
        rows.emplace_back(row.group, row.count);
    // A heading row carries its group and the number of entries in the whole group; an entry row
    // carries -1 and the number in that row. Three videos at a width of two give a heading with 3,
    // then rows of 2 and 1.
    EXPECT_EQ(rows, (std::vector<std::pair<int, size_t>>{{MediaFileEntry::Recording, 1}, {-1, 1},
                                                          {MediaFileEntry::Picture, 1}, {-1, 1},
                                                          {MediaFileEntry::Audio, 1}, {-1, 1},
                                                          {MediaFileEntry::Video, 3}, {-1, 2}, {-1, 1}}));
    LibraryOrder plain;
    plain.groups = false;
    EXPECT_EQ(LayOutLibrary(entries, plain, 4).rows.size(), 2u) << "six entries, four to a row, no headings";
    // Sorting by type orders by the kind's name ("Audio only" first, "Videos" last).
    plain.key = LibrarySortKey::Type;
    // The three videos tie on their type, and v3, the last of them in the list, stays last.
    const std::vector<wxString> byType = ShownNames(entries, LayOutLibrary(entries, plain, 1));
    EXPECT_EQ(byType.front(), "s1");
    EXPECT_EQ(byType.back(), "v3");
}

TEST(MediaLibraryOrder, KindsAreGuessedFromExtensionsUntilTheContentIsRead)
{
    // Extensions are matched without regard to case, as MP4 here and JpEg below show.
    EXPECT_EQ(GuessMediaKind(wxT("/a/b.MP4")), MediaKind::Video);
    EXPECT_EQ(GuessMediaKind(wxT("/a/b.wav")), MediaKind::Audio);
    EXPECT_EQ(GuessMediaKind(wxT("/a/b.png")), MediaKind::StillPicture);
    EXPECT_EQ(GuessMediaKind(wxT("/a/b.fwrec")), MediaKind::Recording);
    EXPECT_EQ(GuessMediaKind(wxT("/a/b.JpEg")), MediaKind::StillPicture);
    EXPECT_EQ(GuessMediaKind(wxT("/a/b.txt")), MediaKind::Unsupported);
    // The extension has to match as a whole: a known one with a further letter after it is not
    // accepted.
    EXPECT_EQ(GuessMediaKind(wxT("/a/b.mp4\u00e9")), MediaKind::Unsupported);
    EXPECT_EQ(GuessMediaKind(wxT("/a/b")), MediaKind::Unsupported);
    EXPECT_EQ(GuessMediaKind(wxT("/a/b.FWCAP")), MediaKind::Recording) << "an older recording extension";
    EXPECT_EQ(GuessMediaKind(wxT("/a/b.FwObj")), MediaKind::Other);
    EXPECT_EQ(GuessMediaKind(wxT("/a.mp4/b")), MediaKind::Unsupported) << "a dot in a folder is no extension";
    EXPECT_EQ(GuessMediaKind(wxT("/a/.png")), MediaKind::Unsupported) << "a hidden file has no extension";
    // Here -1 means that the kind belongs to no group, so callers must test for it before using
    // the result as a group.
    EXPECT_EQ(MediaFileEntry::GroupOfKind(MediaKind::NeverAccepted), -1);
    EXPECT_EQ(MediaFileEntry::GroupOfKind(MediaKind::Unsupported), -1);
}
