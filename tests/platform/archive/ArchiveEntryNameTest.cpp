/*
 * Checks which entry names count as staying inside their folder, and how a file path is turned
 * into a name relative to a folder.
 */
#include <gtest/gtest.h>

#include "platform/archive/ArchiveEntryName.h"

TEST(ArchiveEntryName, AcceptsOnlyNamesThatStayInsideTheirFolder)
{
    // A ".." part is refused even where the path doesn't climb above its start, as in "media/..",
    // while a closing slash is allowed.
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"clip.mp4", true},           {"media/clip.mp4", true},   {"media/", true},
        {"", false},                  {"/etc/passwd", false},     {"../clip.mp4", false},
        {"media/../../clip", false},  {"media/..", false},        {"./clip.mp4", false},
        {"media//clip.mp4", false},   {"C:/clip.mp4", false},     {"media\\..\\clip", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeArchiveEntryName(wxString::FromUTF8(c.name)), c.safe) << c.name;
}

TEST(ArchiveEntryName, NamesFilesRelativeToTheirFolderOrNotAtAll)
{
    EXPECT_EQ(EntryNameRelativeTo("/work/out/page/index.html", "/work/out"), "page/index.html");
    EXPECT_EQ(EntryNameRelativeTo("/work/out/index.html", "/work/out/"), "index.html");
    EXPECT_EQ(EntryNameRelativeTo("/work/other/index.html", "/work/out"), "");
    // This path begins with the folder's text but leaves it through "..", so comparing prefixes
    // isn't enough.
    EXPECT_EQ(EntryNameRelativeTo("/work/out/../secret", "/work/out"), "");
}
