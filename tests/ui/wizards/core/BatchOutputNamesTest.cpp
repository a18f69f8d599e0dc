// Where the file-list batch puts each output, and the free name it takes instead of
// writing over a file.
#include <gtest/gtest.h>

#include <set>

#include "document/settings/SettingsRoles.h"
#include "ui/wizards/core/BatchOutputNames.h"

// The output type decides the extension, which replaces the source's or is added when there is
// none. A slash at the end of the folder is not doubled, and the own folder takes the source's
// stem.
TEST(BatchOutputNames, OutputsLandInTheFolderOrInAFolderOfTheirOwnOnce)
{
    EXPECT_EQ(BatchOutputPath("/out", "/in/clip.avi", OutputType::Mpeg4, false), "/out/clip.mp4");
    EXPECT_EQ(BatchOutputPath("/out/", "/in/clip.avi", OutputType::Mpeg4, true), "/out/clip/clip.mp4");
    EXPECT_EQ(BatchOutputPath("/out", "/in/show.fwp", OutputType::AudioOnly, false), "/out/show.mp3");
    EXPECT_EQ(BatchOutputPath("/out", "/in/no extension", OutputType::Mpeg4, false), "/out/no extension.mp4");
}

TEST(BatchOutputNames, ATakenNameIsNumberedFromTwoAndPastAHundredMovesToANewFolder)
{
    std::set<wxString> taken;
    // Looks into the set by reference, so each change to it below alters what counts as taken
    // without any real files.
    const auto exists = [&](const wxString& path) { return taken.count(path) > 0; };
    EXPECT_EQ(FreeBatchOutputPath("/out/clip.mp4", false, exists), "/out/clip.mp4");
    taken = {"/out/clip.mp4"};
    EXPECT_EQ(FreeBatchOutputPath("/out/clip.mp4", false, exists), "/out/clip 2.mp4");
    taken.insert("/out/clip 2.mp4");
    EXPECT_EQ(FreeBatchOutputPath("/out/clip.mp4", false, exists), "/out/clip 3.mp4");
    // Its own folder is numbered with the name.
    taken = {"/out/clip/clip.mp4"};
    EXPECT_EQ(FreeBatchOutputPath("/out/clip/clip.mp4", true, exists), "/out/clip 2/clip 2.mp4");

    taken = {"/out/clip.mp4"};
    // Takes the numbers 2 to 100 besides the plain name. The search then moves to a folder beside
    // the first, "/out clip", where the name is free without a number; once that folder exists it
    // is numbered from 2 itself.
    for (int number = 2; number <= 100; ++number)
        taken.insert(wxString::Format("/out/clip %d.mp4", number));
    EXPECT_EQ(FreeBatchOutputPath("/out/clip.mp4", false, exists), "/out clip/clip.mp4");
    taken.insert("/out clip");
    EXPECT_EQ(FreeBatchOutputPath("/out/clip.mp4", false, exists), "/out clip 2/clip.mp4");
}
