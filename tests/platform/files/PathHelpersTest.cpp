/*
 * Checks the helpers that split a path as text and those that ask the file system about it. The
 * splitting tests touch no disk and feed fixed paths through both split functions, which must
 * agree with each other. The existence and creation tests build real files and folders in a
 * temporary folder. The last test covers names that are to stay inside one folder.
 */
#include "platform/files/PathHelpers.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

TEST(PathHelpersTest, SplitsPathsIntoFolderNameTitleAndExtension)
{
    // The folder keeps its closing slash, so folder plus name gives the path back. The extension
    // starts after the last dot of the name: "clip.final.mp4" gives "clip.final" and "mp4". Dots
    // in a folder name don't count, and neither does a dot that opens the name, so ".profile" has
    // no extension.
    const struct {
        const char* path;
        const char* folder;
        const char* name;
        const char* title;
        const char* extension;
    } cases[] = {
        {"/home/ann/My Videos/take one.fwp", "/home/ann/My Videos/", "take one.fwp", "take one", "fwp"},
        {"/home/ann/clip.final.mp4", "/home/ann/", "clip.final.mp4", "clip.final", "mp4"},
        {"/home/ann/v1.2 drafts/README", "/home/ann/v1.2 drafts/", "README", "README", ""},
        {"/home/ann/.profile", "/home/ann/", ".profile", ".profile", ""},
        {"/home/ann/.hidden.avi", "/home/ann/", ".hidden.avi", ".hidden", "avi"},
        {"/home/ann/ends with dot.", "/home/ann/", "ends with dot.", "ends with dot", ""},
        {"relative name.wav", "", "relative name.wav", "relative name", "wav"},
        {"/top.gif", "/", "top.gif", "top", "gif"},
        {"/home/ann/folder/", "/home/ann/folder/", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        wxString folder, name, title, extension;
        SplitFolderAndName(c.path, &folder, &name);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(GetFileNameOfPath(c.path), c.name);
        SplitFileTitle(c.path, &title, &extension);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(extension, c.extension);
    }
}

TEST(PathHelpersTest, SplitsAcceptNullOutputs)
{
    // A caller that wants one part passes null for the other, and the part it asked for is still
    // filled in.
    wxString extension;
    SplitFileTitle("/a/b.c", nullptr, &extension);
    EXPECT_EQ(extension, "c");
    wxString name;
    SplitFolderAndName("/a/b.c", nullptr, &name);
    EXPECT_EQ(name, "b.c");
}

TEST(PathHelpersTest, ExistenceTellsFilesFromFolders)
{
    TempDir temp;
    const auto file = temp / "a file with spaces.txt";
    std::ofstream(file) << "x";
    std::filesystem::create_directory(temp / "a folder");

    EXPECT_TRUE(FileExists(PathText(file)));
    EXPECT_FALSE(FolderExists(PathText(file)));
    EXPECT_TRUE(FolderExists(PathText(temp / "a folder")));
    EXPECT_FALSE(FileExists(PathText(temp / "a folder")));
    EXPECT_FALSE(FileExists(PathText(temp / "missing.txt")));
    EXPECT_FALSE(FolderExists(PathText(temp / "missing")));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FolderExists(""));
}

TEST(PathHelpersTest, CreateFolderPathMakesMissingParentsAndReportsWhatBlocksIt)
{
    TempDir temp;
    const wxString nested = PathText(temp / "one" / "two three" / "four.d");
    EXPECT_TRUE(CreateFolderPath(nested));
    EXPECT_TRUE(FolderExists(nested));
    // A folder that already exists counts as success, so callers need not check first.
    EXPECT_TRUE(CreateFolderPath(nested)); // already there

    std::ofstream(temp / "plain file") << "x";
    wxString error;
    EXPECT_FALSE(CreateFolderPath(PathText(temp / "plain file"), &error));
    EXPECT_FALSE(error.empty());
    // Here the file stands where a parent folder is needed, not at the end of the path.
    EXPECT_FALSE(CreateFolderPath(PathText(temp / "plain file" / "below"), &error));
    EXPECT_FALSE(CreateFolderPath(""));
}

TEST(PathHelpersTest, PlainFileNamesNameOneFileInAFolder)
{
    // Two dots inside a longer name are harmless; it is the whole name ".." that would lead out of
    // the folder.
    for (const char* name : {"clip.avi", "two words.mp4", ".hidden", "a..b"})
        EXPECT_TRUE(IsPlainFileName(wxString::FromUTF8(name))) << name;
    for (const char* name : {"", ".", "..", "a/b", "/abs", "..\\up", "c:\\x"})
        EXPECT_FALSE(IsPlainFileName(wxString::FromUTF8(name))) << name;
    // Joined from pieces because a literal would end at the zero character. System calls stop
    // there too and would open "a" instead.
    EXPECT_FALSE(IsPlainFileName(wxString(wxT("a")) + wxUniChar(0) + wxT("b")));
}
