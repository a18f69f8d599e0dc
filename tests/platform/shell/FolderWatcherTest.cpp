/*
 * Makes real changes in temporary folders and checks what the watcher reports for them, in which
 * order and under which paths. A folder is added first, then files are changed, and then the
 * watcher is polled until enough changes have come in. Moves get the closest look: within the
 * folder they read as a rename, across its border as a deletion or a creation.
 */
#include "platform/shell/FolderWatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The temporary stream closes at the end of the statement, so one call both creates the file and
// ends its writing, which the watcher reports as two changes.
void Write(const std::filesystem::path& path, const char* text)
{
    std::ofstream(path) << text;
}

// Polls until at least count changes have arrived (or a generous time ran out).
std::vector<FolderChange> Collect(FolderWatcher& watcher, size_t count)
{
    std::vector<FolderChange> all;
    // At most 50 rounds of 100 ms, about five seconds. It stops as soon as enough changes are in,
    // so a passing test does not wait that long.
    for (int round = 0; round < 50 && all.size() < count; ++round) {
        std::vector<FolderChange> changes = watcher.Poll(std::chrono::milliseconds(100));
        // A poll's batch is added whole, so the result can exceed count. The tests compare the
        // exact size and thereby notice surplus changes that came in the same batch.
        all.insert(all.end(), changes.begin(), changes.end());
    }
    return all;
}

} // namespace

TEST(FolderWatcherTest, ReportsCreatedWrittenRenamedAndDeletedFiles)
{
    TempDir folder;
    FolderWatcher watcher;
    // Has to come before the first write, as the creation of the file is one of the changes
    // expected.
    ASSERT_EQ(watcher.AddFolder(PathText(folder.Path())), S_OK);

    Write(folder / "clip.wav", "data");
    std::filesystem::rename(folder / "clip.wav", folder / "renamed.wav");
    std::filesystem::remove(folder / "renamed.wav");

    const std::vector<FolderChange> changes = Collect(watcher, 4);
    ASSERT_EQ(changes.size(), 4u);
    const wxString clip = PathText(folder / "clip.wav"), renamed = PathText(folder / "renamed.wav");
    EXPECT_EQ(changes[0].kind, FolderChangeKind::Created);
    EXPECT_EQ(changes[0].path, clip);
    EXPECT_EQ(changes[1].kind, FolderChangeKind::Written);
    EXPECT_EQ(changes[1].path, clip);
    EXPECT_EQ(changes[2].kind, FolderChangeKind::Renamed);
    EXPECT_EQ(changes[2].path, clip);
    // A rename carries both names in one change, and the deletion that follows must use the new
    // one.
    EXPECT_EQ(changes[2].newPath, renamed);
    EXPECT_EQ(changes[3].kind, FolderChangeKind::Deleted);
    EXPECT_EQ(changes[3].path, renamed);
}

TEST(FolderWatcherTest, AMoveOutOfTheWatchedFoldersReadsAsDeleted)
{
    TempDir watched, elsewhere;
    // Written before the folder is watched, so its creation is not among the changes.
    Write(watched / "a.wav", "data");
    FolderWatcher watcher;
    ASSERT_EQ(watcher.AddFolder(PathText(watched.Path())), S_OK);

    std::filesystem::rename(watched / "a.wav", elsewhere / "a.wav");

    const std::vector<FolderChange> changes = Collect(watcher, 1);
    // The target folder is not watched, so there is no second half to pair with the departure, and
    // it must not be reported as a rename.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, FolderChangeKind::Deleted);
    EXPECT_EQ(changes[0].path, PathText(watched / "a.wav"));
}

TEST(FolderWatcherTest, AMoveIntoTheWatchedFolderReadsAsCreatedAndMovedIn)
{
    TempDir watched, elsewhere;
    Write(elsewhere / "b.wav", "data");
    FolderWatcher watcher;
    ASSERT_EQ(watcher.AddFolder(PathText(watched.Path())), S_OK);

    Write(watched / "written.wav", "data");
    // The file arrives complete, and no write follows in the watched folder. That is why the
    // change carries movedIn, which tells the reader not to wait for a Written change.
    std::filesystem::rename(elsewhere / "b.wav", watched / "b.wav");

    const std::vector<FolderChange> changes = Collect(watcher, 3);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].kind, FolderChangeKind::Created);
    EXPECT_FALSE(changes[0].movedIn) << "created here: a close-write follows";
    // Index 1 is the Written change of the first file, so the arrival of "b.wav" comes third.
    EXPECT_EQ(changes[2].kind, FolderChangeKind::Created);
    EXPECT_TRUE(changes[2].movedIn);
    EXPECT_EQ(changes[2].path, PathText(watched / "b.wav"));
}

TEST(FolderWatcherTest, RefusesAFolderThatDoesNotExistAndStaysQuietWithoutChanges)
{
    TempDir folder;
    FolderWatcher watcher;
    EXPECT_EQ(watcher.AddFolder(PathText(folder / "missing")), E_FAIL);
    // The refused folder must not leave the watcher unusable for the next one.
    ASSERT_EQ(watcher.AddFolder(PathText(folder.Path())), S_OK);
    EXPECT_TRUE(watcher.Poll(std::chrono::milliseconds(10)).empty());
    // After this the write below happens in a folder that is no longer watched, so even a longer
    // poll stays empty.
    watcher.RemoveFolder(PathText(folder.Path()));
    Write(folder / "late.wav", "data");
    EXPECT_TRUE(watcher.Poll(std::chrono::milliseconds(50)).empty());
}
