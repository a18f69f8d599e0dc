// The output file page's checks of the name and folder, and the test that no output
// lands on one of the project's own files.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempDir.h"
#include "ui/wizards/core/OutputFileChecks.h"

namespace {
using Field = OutputFileProblem::Field;
} // namespace

TEST(OutputFileChecks, NamesAndFoldersThatCannotHoldTheOutputAreRefused)
{
    // "says" is a piece of text the message must contain, so the wording around it can change
    // freely. Accepted rows leave it empty, and it is not read for them, because no problem comes
    // back.
    const struct {
        const char* name;
        bool refused;
        const char* says;
    } names[] = {
        {"", true, "file name"},      {".hidden", true, "start with a dot"}, {"a/b", true, "\"/\""},
        {"clip..", true, "two dots"}, {"tab\there", true, "\\x09"},          {"my film", false, ""},
        {"caf\u00e9.mp4", false, ""},
    };
    for (const auto& row : names) {
        const auto problem = CheckOutputName(wxString::FromUTF8(row.name));
        EXPECT_EQ(problem.has_value(), row.refused) << row.name;
        if (problem) {
            EXPECT_EQ(problem->field, Field::Name);
            EXPECT_TRUE(problem->message.Contains(row.says)) << row.name << ": " << problem->message;
        }
    }
    // This wxString constructor repeats one character, so these two lines pin the length limit
    // from both sides: 255 characters pass and 256 are refused.
    EXPECT_TRUE(CheckOutputName(wxString('n', 256)));
    EXPECT_FALSE(CheckOutputName(wxString('n', 255)));

    TempDir dir;
    EXPECT_EQ(CheckOutputFolder("")->field, Field::Folder);
    EXPECT_TRUE(CheckOutputFolder("relative/folder")) << "a folder is a full path";
    const wxString file = wxString::FromUTF8(dir.MakeFile("file").string());
    EXPECT_TRUE(CheckOutputFolder(file)) << "a file is no folder";
    EXPECT_FALSE(CheckOutputFolder(wxString::FromUTF8(dir.Path().string())));
    // The folder "new" is never created here, so the check must accept a full path that does not
    // exist yet, while an existing plain file at that path is refused above.
    EXPECT_FALSE(CheckOutputFolder(wxString::FromUTF8((dir.Path() / "new").string()))) << "made later";
}

TEST(OutputFileChecks, AnOutputOverAProjectFileIsFoundThroughLinksAndDots)
{
    TempDir dir;
    const auto media = dir.MakeFile("media/clip.mp4").parent_path();
    // From here "linked/clip.mp4" and "media/clip.mp4" name one file on disk. Comparing the path
    // texts alone would miss that, so the search has to resolve links before it compares.
    std::filesystem::create_directory_symlink(media, dir.Path() / "linked");
    const auto path = [&](const std::filesystem::path& p) { return wxString::FromUTF8(p.string()); };
    const std::vector<wxString> project{path(media / "clip.mp4")};

    // Sharing a folder with the project's media is no conflict; the file itself must be the same
    // one. Neither output exists on disk, so the search must also cope with paths that cannot be
    // found.
    EXPECT_FALSE(FindOutputOverMedia({path(media / "clip 1.mp4"), path(media / "other.mp4")}, project));
    EXPECT_TRUE(FindOutputOverMedia({path(dir.Path() / "linked" / "clip.mp4")}, project)) << "through a link";
    EXPECT_TRUE(FindOutputOverMedia({path(dir.Path()) + "//media/./clip.mp4"}, project)) << "dots and separators";
    EXPECT_FALSE(FindOutputOverMedia({path(media / "clip.mp4")}, {wxString()})) << "an empty media path is none";
}
