// Picture paths named from outside: only a regular picture file is read; anything else
// is refused with its name and the cause, without waiting on a pipe or a device.
#include "platform/files/PictureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

wxString Text(const fs::path& path)
{
    return wxString::FromUTF8(path.string());
}

TEST(PictureFileTest, OnlyARegularPictureFileIsRead)
{
    TempDir dir;
    const std::string png("\x89PNG\r\n\x1a\n picture", 16);
    for (const std::string& picture : {png, std::string("\xFF\xD8\xFF\xE0 jpeg"), std::string("GIF89a gif")}) {
        // The name has no extension, so the file has to be recognised by its first bytes.
        const fs::path path = dir.MakeFile("picture", picture);
        EXPECT_EQ(PictureFileProblem(Text(path)), "") << picture;
        const auto bytes = ReadPictureFile(Text(path));
        ASSERT_TRUE(bytes);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), picture);
        fs::remove(path);
    }

    // Nothing writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    // The file begins like the accepted PNG above, which leaves its size as the one reason to
    // refuse it.
    const fs::path large = dir.MakeFile("large.png", png);
    // One byte over the limit, to pin the boundary itself.
    fs::resize_file(large, kMaxPictureFileBytes + 1); // sparse
    const struct {
        fs::path path;
        const char* cause;
    } refused[] = {
        {dir.MakeFile("passwd", "root:x:0:0:root:/root:/bin/bash\n"), "it is not a picture"},
        {dir.MakeFile("empty.png", ""), "it is not a picture"},
        {dir.Path(), "it is a folder"},
        {dir / "pipe.png", "it is not a file"},
        {"/dev/zero", "it is not a file"},
        {dir / "gone.png", "No such file"},
        {large, "it is larger than"},
    };
    for (const auto& entry : refused) {
        const wxString problem = PictureFileProblem(Text(entry.path));
        // The message has to name the path as well as the cause, since the user may not have typed
        // the path.
        EXPECT_TRUE(problem.Contains(Text(entry.path))) << problem;
        EXPECT_TRUE(problem.Contains(entry.cause)) << problem;
        wxString told;
        EXPECT_FALSE(ReadPictureFile(Text(entry.path), &told));
        // Checking and reading must give the same message, so a caller can use either one to
        // explain a refusal.
        EXPECT_EQ(told, problem);
    }
}

} // namespace
