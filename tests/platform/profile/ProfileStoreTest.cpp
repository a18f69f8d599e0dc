// What both backends must do alike.
#include "platform/profile/ProfileStore.h"

#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

// The tests below run once per backend. The name becomes part of the test name, so it has to be
// unique and made of letters, digits or underscores.
struct Backend {
    const char* name;
    // Receives the fixture's own folder, so a backend that needs a file can put it there.
    std::function<std::unique_ptr<ProfileStore>(const TempDir&)> open;
};

class ProfileStoreTest : public testing::TestWithParam<Backend> {
protected:
    // Must stay declared before m_profile: the folder is needed to open the store, and as members
    // are destroyed in reverse order, it still exists when the store closes and saves.
    TempDir m_temp;
    // A fresh store in a fresh folder for each test, so no test sees another's entries.
    std::unique_ptr<ProfileStore> m_profile = GetParam().open(m_temp);
};

} // namespace

TEST_P(ProfileStoreTest, MissingEntriesGiveTheirDefaults)
{
    EXPECT_EQ(m_profile->GetString("Settings", "Folder", "fallback"), "fallback");
    EXPECT_EQ(m_profile->GetInt("Settings", "Limit", -7), -7);
    // Filled beforehand to show that a failed read leaves the caller's bytes alone.
    std::vector<uint8_t> bytes{1, 2};
    EXPECT_FALSE(m_profile->GetBinary("Settings", "Placement", bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2}));
}

TEST_P(ProfileStoreTest, ValuesRoundTripExactly)
{
    // Texts that a line-based file could damage: outer spaces, separators and comment signs,
    // escapes, quotes, a line break, non-ASCII characters and names that look like environment
    // variables, which must come back unexpanded.
    const wxString texts[] = {"", "plain", "  leading and trailing  ", "a=b; #not a comment",
                              "back\\slash \"quoted\"", "line one\nline two", wxString::FromUTF8("caf\xC3\xA9 \xE2\x86\x92"),
                              "$HOME/${USER}/videos"};
    int index = 0;
    for (const wxString& text : texts)
        ASSERT_TRUE(m_profile->WriteString("Texts", wxString::Format("t%d", index++), text));
    const int numbers[] = {0, -1, 42, INT_MAX, INT_MIN};
    index = 0;
    for (int number : numbers)
        ASSERT_TRUE(m_profile->WriteInt("Numbers", wxString::Format("n%d", index++), number));
    // Holds zero bytes, a line feed, a carriage return and an equals sign, which would cut or
    // split the value if it were stored raw.
    const std::vector<uint8_t> blob{0, 255, 10, 13, '=', 0, 7};
    ASSERT_TRUE(m_profile->WriteBinary("Window", "Placement", blob));
    ASSERT_TRUE(m_profile->WriteBinary("Window", "Empty", {}));

    index = 0;
    for (const wxString& text : texts)
        EXPECT_EQ(m_profile->GetString("Texts", wxString::Format("t%d", index++), "x"), text);
    index = 0;
    for (int number : numbers)
        EXPECT_EQ(m_profile->GetInt("Numbers", wxString::Format("n%d", index++), 99), number);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(m_profile->GetBinary("Window", "Placement", bytes));
    EXPECT_EQ(bytes, blob);
    // An empty value still counts as present: the read succeeds and must clear the seven bytes
    // left from the read before.
    EXPECT_TRUE(m_profile->GetBinary("Window", "Empty", bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST_P(ProfileStoreTest, SectionsKeepEntriesOfTheSameNameApart)
{
    m_profile->WriteInt("Hotkeys", "Play", 1);
    m_profile->WriteInt("Toolbar", "Play", 2);
    EXPECT_EQ(m_profile->GetInt("Hotkeys", "Play", 0), 1);
    EXPECT_EQ(m_profile->GetInt("Toolbar", "Play", 0), 2);
}

TEST_P(ProfileStoreTest, ReadsOfTheWrongKindGiveTheDefault)
{
    m_profile->WriteString("Settings", "Name", "not a number");
    // All digits, but beyond the range of an int, so the read must give the default rather than a
    // clamped or wrapped number.
    m_profile->WriteString("Settings", "Huge", "99999999999");
    EXPECT_EQ(m_profile->GetInt("Settings", "Name", 5), 5);
    EXPECT_EQ(m_profile->GetInt("Settings", "Huge", 5), 5);

    std::vector<uint8_t> bytes{9};
    EXPECT_FALSE(m_profile->GetBinary("Settings", "Name", bytes));
    EXPECT_EQ(bytes, std::vector<uint8_t>{9});
}

TEST_P(ProfileStoreTest, DeletedEntriesAreMissingAgain)
{
    m_profile->WriteString("Recent", "File1", "/tmp/a.fwp");
    EXPECT_TRUE(m_profile->DeleteEntry("Recent", "File1"));
    EXPECT_EQ(m_profile->GetString("Recent", "File1", "none"), "none");
    // A second delete finds nothing and says so by returning false.
    EXPECT_FALSE(m_profile->DeleteEntry("Recent", "File1"));
}

// A section read at once answers every read as the store itself does.
TEST_P(ProfileStoreTest, ASectionReadAtOnceAnswersAsTheStoreDoes)
{
    m_profile->WriteString("Settings", "Folder", "/home/ann/My Videos");
    m_profile->WriteInt("Settings", "Limit", -42);
    m_profile->WriteString("Settings", "Huge", "99999999999");
    m_profile->WriteBinary("Settings", "Placement", {0, 255, 7});
    // A nested section and an unrelated one, each with an entry that a read of "Settings" could
    // wrongly pick up.
    m_profile->WriteInt("Settings/Companion", "Inner", 5);
    m_profile->WriteInt("Other", "Outer", 6);
    const ProfileSection section = m_profile->ReadSection("Settings");

    // Besides stored entries this asks for names in other letter case, entries of other sections
    // and one that exists nowhere. The test fixes no answer for them here, only that section and
    // store agree.
    for (const char* entry : {"Folder", "folder", "FOLDER", "Limit", "Huge", "Placement", "Inner", "Outer", "Nothing"}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(section.GetString(entry, "fallback"), m_profile->GetString("Settings", entry, "fallback"));
        EXPECT_EQ(section.GetInt(entry, 77), m_profile->GetInt("Settings", entry, 77));
        // Both start with the same byte, so the comparison also holds when both reads fail and
        // leave their buffers alone.
        std::vector<uint8_t> fromSection{9}, fromStore{9};
        EXPECT_EQ(section.GetBinary(entry, fromSection), m_profile->GetBinary("Settings", entry, fromStore));
        EXPECT_EQ(fromSection, fromStore);
    }
    EXPECT_EQ(section.GetInt("Limit", 0), -42);
    // The nested section is reached by its full path.
    EXPECT_EQ(m_profile->ReadSection("Settings/Companion").GetInt("Inner", 0), 5);
    // A section that was never written reads as empty and not as an error.
    EXPECT_TRUE(m_profile->ReadSection("Missing").empty());

    // A read section is a snapshot; the store's own reads still see later writes.
    m_profile->WriteInt("Settings", "Limit", 1);
    EXPECT_EQ(section.GetInt("Limit", 0), -42);
    EXPECT_EQ(m_profile->GetInt("Settings", "Limit", 0), 1);
}

// Registers the suite once for memory and once for file. The memory backend ignores the folder,
// and the last lambda turns the backend's name into the test name in place of an index.
INSTANTIATE_TEST_SUITE_P(
    Backends, ProfileStoreTest,
    testing::Values(Backend{"Memory", [](const TempDir&) { return CreateMemoryProfile(); }},
                    Backend{"File",
                            [](const TempDir& temp) {
                                return OpenFileProfile(wxString::FromUTF8((temp / "profile.ini").string()));
                            }}),
    [](const testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

TEST(ProcessProfileTest, IsTheInstalledProfileElseAMemoryProfile)
{
    // Nothing is installed at this point, so this is the built-in store. The reference is kept to
    // check at the end that the same object comes back.
    ProfileStore& builtIn = GetProfile();
    builtIn.WriteInt("Test", "Value", 3);
    EXPECT_EQ(GetProfile().GetInt("Test", "Value", 0), 3);

    auto mine = CreateMemoryProfile();
    // Installs a plain pointer while the unique_ptr here stays the owner, so the profile has to be
    // uninstalled before "mine" goes out of scope.
    SetProfile(mine.get());
    EXPECT_EQ(&GetProfile(), mine.get());
    // The value written to the built-in store must not show through the installed one.
    EXPECT_EQ(GetProfile().GetInt("Test", "Value", 0), 0);
    SetProfile(nullptr);
    EXPECT_EQ(&GetProfile(), &builtIn);
}
