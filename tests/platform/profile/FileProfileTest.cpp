// What only the file backend does: keeping values between runs and coping with a bad
// file or folder.
#include "platform/profile/ProfileStore.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

namespace {

// A file that cannot be opened gives an empty text and no error, so callers check first that it
// exists.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(FileProfileTest, ValuesWrittenInOneRunAreReadInTheNext)
{
    TempDir temp;
    const wxString path = PathText(temp / "profile.ini");
    {
        // The inner scope closes the first store before the second one opens the same file,
        // standing in for the end of one program run.
        auto profile = OpenFileProfile(path);
        profile->WriteString("Folders", "Output", "/home/ann/My Videos");
        profile->WriteInt("Preferences", "AutoSaveMinutes", 10);
        profile->WriteBinary("Window", "Placement", {1, 2, 3});
        EXPECT_TRUE(profile->Flush());
        // Written after the explicit flush, so this value reaches the file only if destroying the
        // store saves what is pending.
        profile->WriteInt("Preferences", "Days", 30); // kept by closing the store
    }
    auto profile = OpenFileProfile(path);
    EXPECT_EQ(profile->GetString("Folders", "Output", ""), "/home/ann/My Videos");
    EXPECT_EQ(profile->GetInt("Preferences", "AutoSaveMinutes", 0), 10);
    EXPECT_EQ(profile->GetInt("Preferences", "Days", 0), 30);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(profile->GetBinary("Window", "Placement", bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(FileProfileTest, ABrokenFileGivesDefaultsAndAWarningButKeepsItsGoodEntries)
{
    TempDir temp;
    const auto path = temp / "profile.ini";
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the store opens it. One good entry comes before the bad lines; the test makes no
    // claim about "height", which follows an unterminated section.
    std::ofstream(path) << "[Window]\nwidth=640\nthis line has no equals sign\n[unterminated\nheight=480\n"
                           "\x01\x02\xff\xfe garbage\n";

    // Capturing has to start before the store is opened, because the warning is expected from the
    // opening itself and not from a later read.
    testing::internal::CaptureStderr();
    auto profile = OpenFileProfile(PathText(path));
    const std::string warning = testing::internal::GetCapturedStderr();

    EXPECT_NE(warning.find("could not be read"), std::string::npos) << warning;
    EXPECT_EQ(profile->GetInt("Window", "width", 0), 640);
    // A broken file must not disturb the handling of entries that are simply absent.
    EXPECT_EQ(profile->GetInt("Window", "missing", 77), 77);
}

TEST(FileProfileTest, AFolderThatCannotBeWrittenGivesAMessageAndTheValuesStayForTheSession)
{
    TempDir temp;
    // A plain file sits where the folder would have to be. Unlike a folder with its permissions
    // taken away, this stops even a root user from creating anything below it.
    std::ofstream(temp / "not a folder") << "x";
    auto profile = OpenFileProfile(PathText(temp / "not a folder" / "profile.ini"));
    // Opening and writing raise no complaint here; the failure surfaces when the values have to go
    // to disk.
    profile->WriteString("Folders", "Output", "/videos");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(profile->Flush());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("could not be saved"), std::string::npos) << message;
    // A failed flush must not drop the values held in memory.
    EXPECT_EQ(profile->GetString("Folders", "Output", ""), "/videos");

    // Closing it does not crash, nor report the same failure again.
    testing::internal::CaptureStderr();
    // The store is destroyed while stderr is captured, so a second message from its closing save
    // would be seen.
    profile.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(FileProfileTest, DefaultFileLivesInTheConfigFolderWhichIsCreated)
{
    TempDir temp;
    const std::string config = (temp / "config home").string();
    // Must be set before OpenFileProfile is called without a path, since that call takes the
    // config folder from the environment. The folder does not exist yet, and its name has a space
    // in it.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    {
        auto profile = OpenFileProfile();
        // There is no flush; the end of the scope saves the value, and with it the file has to
        // appear.
        profile->WriteInt("Preferences", "Days", 3);
    }
    unsetenv("XDG_CONFIG_HOME");
    const auto file = temp / "config home" / "framewright" / "profile.ini";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(ReadAll(file).find("Days=3"), std::string::npos);
}

TEST(FileProfileTest, AConfigFolderThatCannotBeMadeIsReportedAndTheProgramGoesOn)
{
    TempDir temp;
    // The config home itself is a plain file, so no folder can be made inside it.
    std::ofstream(temp / "blocked") << "x";
    setenv("XDG_CONFIG_HOME", (temp / "blocked").c_str(), 1);
    testing::internal::CaptureStderr();
    auto profile = OpenFileProfile();
    // With the default location the message comes at opening, unlike a path given by the caller,
    // where the flush reports the failure.
    const std::string message = testing::internal::GetCapturedStderr();
    unsetenv("XDG_CONFIG_HOME");

    EXPECT_NE(message.find("cannot be created"), std::string::npos) << message;
    EXPECT_TRUE(profile->WriteInt("Preferences", "Days", 3));
    EXPECT_EQ(profile->GetInt("Preferences", "Days", 0), 3);
    // Closing may print again. The output is captured just to keep the test log tidy and is not
    // checked.
    testing::internal::CaptureStderr();
    profile.reset();
    // Ends the capture; googletest allows one stderr capture at a time, so one left open would
    // break the next test that starts its own.
    testing::internal::GetCapturedStderr();
}
