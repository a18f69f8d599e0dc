// The texts of the recent-files menus and the converted copies of older projects.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/commands/ConvertedProjectCopy.h"
#include "app/frame/RecentFilesMenu.h"
#include "tests/support/TempDir.h"

namespace {

TEST(RecentFilesMenuTest, LabelsNumberTheFileNameAndShortenLongOnes)
{
    struct Case {
        int number;
        const char* path;
        const char* label;
    };
    // The & before the number marks the menu's shortcut key, so an & in a file name is doubled to
    // show as itself. The last name has 46 characters and is cut in the middle to 40: its first
    // 20, an ellipsis and its last 19, which keeps the extension.
    const Case cases[] = {
        {1, "/home/user/projects/demo.fwp", "&1 demo.fwp"},
        {2, "plain.fwp", "&2 plain.fwp"},
        {3, "/x/Tom & Jerry.fwp", "&3 Tom && Jerry.fwp"},
        {8, "/x/a recording of the whole afternoon meeting.fwp", "&8 a recording of the w\xE2\x80\xA6" "ternoon meeting.fwp"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(RecentFilesMenu::Label(test.number, test.path), wxString::FromUTF8(test.label)) << test.path;
    const wxString shortened = RecentFilesMenu::Label(8, cases[3].path);
    // The 3 stands for "&8 " in front of the name. The ellipsis counts as one character here,
    // though it takes three bytes in UTF-8.
    EXPECT_EQ(shortened.length(), 3 + RecentFilesMenu::kLongestName);
}

TEST(RecentFilesMenuTest, CommandsMapToListIndexes)
{
    // Commands count up from 200, so 200 to 207 give the indexes 0 to 7, and a neighbour on either
    // side gives -1.
    const RecentFilesMenu menu(100, 200);
    EXPECT_EQ(menu.IndexOfCommand(200), 0);
    EXPECT_EQ(menu.IndexOfCommand(207), 7);
    EXPECT_EQ(menu.IndexOfCommand(208), -1);
    EXPECT_EQ(menu.IndexOfCommand(199), -1);
}

TEST(ConvertedProjectCopyTest, TakenNamesAreNumberedAFixedNumberOfTimes)
{
    TempDir dir;
    const auto project = dir / "talk.fwp";
    std::ofstream(project) << "project";
    const wxString path = wxString::FromUTF8(project.string());
    EXPECT_EQ(ConvertedProjectCopy::NameFor(path), wxString::FromUTF8((dir / "talk (converted).fwp").string()));
    EXPECT_EQ(ConvertedProjectCopy::NameFor(path, 2), wxString::FromUTF8((dir / "talk (converted 2).fwp").string()));

    // The loop includes kMaxNumberedNames itself; one name left free would let MakeBeside succeed.
    for (int number = 0; number <= ConvertedProjectCopy::kMaxNumberedNames; ++number)
        std::ofstream(ConvertedProjectCopy::NameFor(path, number).utf8_string()) << "taken";
    EXPECT_TRUE(ConvertedProjectCopy::MakeBeside(path).empty()) << "every name taken: the user chooses one";
    // With 57 as the only gap, MakeBeside has to pass over the taken names before it.
    std::filesystem::remove(ConvertedProjectCopy::NameFor(path, 57).utf8_string());
    EXPECT_EQ(ConvertedProjectCopy::MakeBeside(path), ConvertedProjectCopy::NameFor(path, 57));
    // A folder that cannot take the copy ends the attempts at once.
    EXPECT_TRUE(ConvertedProjectCopy::MakeBeside(wxString::FromUTF8((dir / "missing" / "x.fwp").string())).empty());
}

} // namespace
