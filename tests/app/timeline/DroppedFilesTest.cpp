/*
 * Checks how dropped files are sorted and how media then enter the library. The sorting cases
 * create real files and folders, because the result depends on what a path is on disk and not just
 * on its name. The library test works on a document alone, with paths that need not exist.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "app/media/DroppedFiles.h"
#include "app/media/MediaLibraryImport.h"
#include "document/project/ProjectDocument.h"
#include "model/timeline/TimelineModel.h"
#include "tests/support/TempDir.h"

namespace {

// One drop: what is on disk, in the order it is dropped, and what should come of it.
struct DropCase {
    const char* what;
    std::vector<const char*> names;       // made as files; a name ending in '/' as a folder
    const char* opened;                   // nullptr: nothing opened
    std::vector<const char*> media;
};

const DropCase kDropCases[] = {
    {"media keep their order", {"b.mp4", "a.wav", "c.PNG"}, nullptr, {"b.mp4", "a.wav", "c.PNG"}},
    {"unknown files are passed over", {"notes.txt", "clip.mkv"}, nullptr, {"clip.mkv"}},
    {"a project among media is opened alone", {"clip.mp4", "show.FWP", "other.fwp"}, "show.FWP", {}},
    {"a package and a recording are opened too", {"packed.fwpkg", "take.fwrec"}, "packed.fwpkg", {}},
    {"a folder named like a project is refused", {"looks.fwp/", "clip.webm"}, nullptr, {"clip.webm"}},
    {"a folder named like media is refused", {"folder.mp4/"}, nullptr, {}},
    {"nothing usable", {"readme", "x.doc"}, nullptr, {}},
};

TEST(DroppedFilesTest, SortsADropIntoAFileToOpenOrMediaForTheLibrary)
{
    for (const DropCase& c : kDropCases) {
        // A new folder for each case, so that no case sees the files of another.
        TempDir dir;
        std::vector<wxString> paths;
        const auto full = [&](const char* name) { return wxString::FromUTF8((dir / name).string()); };
        for (const char* name : c.names) {
            const std::string text = name;
            if (text.back() == '/')
                std::filesystem::create_directory(dir / text.substr(0, text.size() - 1));
            else
                dir.MakeFile(name);
            paths.push_back(full(name));
            // The slash only marks a folder in the table. Without it the path reads like a file's,
            // "looks.fwp", and only the disk tells that it is a folder.
            if (text.back() == '/')
                paths.back().RemoveLast();
        }
        const DroppedFiles sorted = SortDroppedFiles(paths);
        // No file to open is compared as an empty path, on both sides.
        EXPECT_EQ(sorted.fileToOpen.value_or(wxString()), c.opened ? full(c.opened) : wxString()) << c.what;
        std::vector<wxString> media;
        for (const char* name : c.media)
            media.push_back(full(name));
        EXPECT_EQ(sorted.media, media) << c.what;
        EXPECT_EQ(sorted.IsEmpty(), !c.opened && c.media.empty()) << c.what;
    }
}

TEST(MediaLibraryImportTest, ListsEachFileOnceInOrderAndRegistersItWithTheModel)
{
    ProjectDocument document;
    document.SetFileList({"/m/a.mp4"});
    // b.wav and c.png are new, a.mp4 is listed already and the second b.wav repeats the first, so
    // two are added.
    EXPECT_EQ(AddFilesToLibrary(document, {"/m/b.wav", "/m/a.mp4", "/m/c.png", "/m/b.wav"}), 2);
    EXPECT_EQ(document.GetFileList(), (std::vector<wxString>{"/m/a.mp4", "/m/b.wav", "/m/c.png"}));
    EXPECT_TRUE(document.IsModified());
    // The model has to know a.mp4 as well, though it came through SetFileList and not through the
    // import.
    const std::vector<wxString>& registered = document.GetModel()->GetMediaPaths();
    for (const char* path : {"/m/a.mp4", "/m/b.wav", "/m/c.png"})
        EXPECT_NE(std::find(registered.begin(), registered.end(), path), registered.end()) << path;

    // Files listed already change nothing.
    document.SetModified(false);
    EXPECT_EQ(AddFilesToLibrary(document, {"/m/c.png"}), 0);
    EXPECT_FALSE(document.IsModified());
}

} // namespace
