/*
 * Checks that a write swaps in a whole new file through a temporary one beside it, or leaves the
 * old file alone. The tests write into a fresh folder and then look at the disk: content,
 * permission bits and the number of entries, which would betray a forgotten temporary file. One
 * test swaps the rename function for a failing one, a setting that outlives the call and has to be
 * put back. The last one covers the sweep of temporaries left by processes that have ended.
 */
#include "platform/files/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t EntryCount(const fs::path& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

mode_t ModeOf(const fs::path& path)
{
    // Zeroed first, so a failed stat yields mode 0 and the comparison fails instead of reading
    // garbage.
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST(AtomicFileWriterTest, ReplacesTheFileKeepingItsModeAndOptionallyABackup)
{
    TempDir folder;
    const fs::path target = folder / "project.fwp";
    const wxString path = wxString::FromUTF8(target.string());
    ASSERT_TRUE(AtomicFileWriter::Write(path, "first", {.backupPath = {}, .newFileMode = 0644}));
    EXPECT_EQ(ReadAll(target), "first");
    EXPECT_EQ(ModeOf(target), 0644u);
    EXPECT_EQ(EntryCount(folder.Path()), 1u) << "no temporary file is left";

    ::chmod(target.c_str(), 0640);
    const wxString backup = path + ".bak";
    // The mode for new files differs from the 0640 set above, so the check below can tell which of
    // the two won.
    ASSERT_TRUE(AtomicFileWriter::Write(path, "second", {.backupPath = backup, .newFileMode = 0600}));
    EXPECT_EQ(ReadAll(target), "second");
    EXPECT_EQ(ReadAll(target.string() + ".bak"), "first");
    EXPECT_EQ(ModeOf(target), 0640u) << "a replaced file keeps its mode";

    // Content written by a library through the temporary file's name.
    ASSERT_TRUE(AtomicFileWriter::WriteWith(path, [](int, const wxString& temporary) {
        // The stream is a temporary object that closes at the end of this statement, so the text
        // is in the file before the callback reports success.
        std::ofstream(temporary.utf8_string(), std::ios::binary | std::ios::trunc) << "third";
        return true;
    }));
    EXPECT_EQ(ReadAll(target), "third");
}

TEST(AtomicFileWriterTest, FailuresLeaveTheTargetAndNoTemporaryFile)
{
    TempDir folder;
    const fs::path target = folder.MakeFile("settings.fws", "old");
    const wxString path = wxString::FromUTF8(target.string());
    wxString reason;

    EXPECT_FALSE(AtomicFileWriter::WriteWith(path, [](int, const wxString&) { return false; }, {}, &reason));
    EXPECT_FALSE(reason.empty());

    // Fails the way a rename across file systems does: errno set and -1 returned.
    AtomicFileWriter::SetRenameFunction([](const char*, const char*) {
        errno = EXDEV;
        return -1;
    });
    // Cleared so that the text of the failure above cannot satisfy the check below.
    reason.clear();
    EXPECT_FALSE(AtomicFileWriter::Write(path, "new", {}, &reason));
    AtomicFileWriter::SetRenameFunction(nullptr);
    EXPECT_FALSE(reason.empty());

    EXPECT_FALSE(AtomicFileWriter::Write(wxString::FromUTF8((folder / "missing" / "x").string()), "x"));
    EXPECT_FALSE(AtomicFileWriter::Write(wxString::FromUTF8(folder.Path().string() + "/"), "x"));

    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(AtomicFileWriterTest, OnlyTemporariesOfEndedProcessesAreRemoved)
{
    TempDir folder;
    // The number in the name is a process id; this one is above the largest Linux hands out, so no
    // such process can be running.
    const fs::path ended = folder.MakeFile(".a.fwp.999999999.Xy12Zq.fwtmp");
    const fs::path running = folder.MakeFile(".a.fwp." + std::to_string(::getpid()) + ".Xy12Zq.fwtmp");
    const fs::path other = folder.MakeFile(".a.fwp.fwtmp");
    const fs::path plain = folder.MakeFile("a.fwp");
    EXPECT_EQ(AtomicFileWriter::RemoveStaleTemporaries(wxString::FromUTF8(folder.Path().string())), 1);
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(plain));
}

} // namespace
