/*
 * Pins down how a launcher is built: which file it opens, what its link file says, which arguments
 * a helper gets and when a size notice is due. Each test passes literal paths or byte counts to
 * one function and compares the returned value. None of the named files is created here, and the
 * tests share no state.
 */
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "document/output/OutputType.h"
#include "ui/wizards/core/DestinationLauncher.h"

TEST(DestinationLauncherTest, ThePlayerOpensItsPageAndEveryOtherOutputItself)
{
    const std::vector<wxString> outputs = {"/o/clip.mp4", "/o/clip.HTML", "/o/second.html"};
    // The page is matched by its extension whatever the letter case, and clip.HTML wins although
    // second.html is in the list too.
    EXPECT_EQ(LauncherTarget(int(OutputType::Player), "/o/clip", outputs), "/o/clip.HTML");
    EXPECT_EQ(LauncherTarget(int(OutputType::Player), "/o/clip", {"/o/clip.mp4"}), "/o/clip");
    EXPECT_EQ(LauncherTarget(int(OutputType::Render), "/o/clip.avi", outputs), "/o/clip.avi");
}

// A name may hold blanks, quotes, a new line or URL characters: the link stays one
// key per line and its URL names exactly the file.
TEST(DestinationLauncherTest, TheLinkFileKeepsAnyNameToOneLineAndAnExactUrl)
{
    const wxString target = wxT("/out dir 'q'/a \"b\" #1%\\.avi");
    const wxString text = LauncherFileText(wxT("two\nlines"), target);
    wxArrayString lines = wxSplit(text.BeforeLast('\n'), '\n', 0);
    ASSERT_EQ(lines.size(), 4u) << text;
    EXPECT_EQ(lines[0], "[Desktop Entry]");
    EXPECT_EQ(lines[1], "Type=Link");
    EXPECT_EQ(lines[2], "Name=two lines");
    ASSERT_TRUE(lines[3].StartsWith("URL=file:")) << lines[3];
    // Mid(4) drops the four characters of "URL=", so the address itself starts at "file:".
    const wxString url = lines[3].Mid(4);
    EXPECT_EQ(url.find_first_of(wxT(" \"#\\")), wxString::npos) << url;
    EXPECT_EQ(wxFileName::URLToFileName(url).GetFullPath(), target);
}

TEST(DestinationLauncherTest, TheHelperGetsEveryOutputAsAnArgumentOfItsOwn)
{
    const std::vector<wxString> arguments = LauncherHelperArguments({"/a b/c.avi", "/a b/d 'e'.avi"});
    EXPECT_EQ(arguments, (std::vector<wxString>{LauncherHelperSwitch, "/a b/c.avi", "/a b/d 'e'.avi"}));
}

// Sizes beyond 4 GB keep their upper bits.
TEST(DestinationLauncherTest, OnlyFilesAboveTenMillionBytesGetTheSizeNotice)
{
    EXPECT_EQ(MailSizeNoticeMegabytes(10'000'000ULL), 0.0);
    EXPECT_GT(MailSizeNoticeMegabytes(10'000'001ULL), 9.5);
    EXPECT_NEAR(MailSizeNoticeMegabytes(5ULL << 30), 5120.0, 1e-9);
    // The sum is 4,314,967,296 bytes; cut to 32 bits it would be 20,000,000 and give about 19
    // megabytes instead of about 4115.
    EXPECT_NEAR(MailSizeNoticeMegabytes((1ULL << 32) + 20'000'000ULL), 4096.0 + 20'000'000.0 / 1048576.0, 1e-9);
}
