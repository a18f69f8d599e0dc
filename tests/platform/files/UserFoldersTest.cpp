#include "platform/files/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tests/support/PathText.h"

namespace {

// Sets (or with nullptr unsets) an environment variable for one test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(UserFoldersTest, XdgFoldersFollowTheirVariablesAndFallBackUnderHome)
{
    ScopedEnvironment home("HOME", "/home/ann");
    const struct {
        const char* variable;
        wxString (*folder)();
        const char* fallback;
    } cases[] = {
        {"XDG_CONFIG_HOME", GetConfigFolder, "/home/ann/.config/framewright/"},
        {"XDG_STATE_HOME", GetStateFolder, "/home/ann/.local/state/framewright/"},
        {"XDG_CACHE_HOME", GetCacheFolder, "/home/ann/.cache/framewright/"},
        {"XDG_DATA_HOME", GetDataFolder, "/home/ann/.local/share/framewright/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        {
            ScopedEnvironment set(c.variable, "/srv/x dg/");
            EXPECT_EQ(c.folder(), "/srv/x dg/framewright/");
        }
        {
            ScopedEnvironment unset(c.variable, nullptr);
            EXPECT_EQ(c.folder(), c.fallback);
        }
        {
            // The rules say to ignore a relative value.
            ScopedEnvironment relative(c.variable, "relative/dir");
            EXPECT_EQ(c.folder(), c.fallback);
        }
    }
}

TEST(UserFoldersTest, DocumentsFolderComesFromUserDirsThenDocumentsThenHome)
{
    TempDir temp;
    const auto home = temp / "home";
    std::filesystem::create_directories(home / ".config");
    ScopedEnvironment homeVariable("HOME", home.c_str());
    ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);

    EXPECT_EQ(GetUserDocumentsFolder(), PathText(home) + "/");

    std::filesystem::create_directory(home / "Documents");
    EXPECT_EQ(GetUserDocumentsFolder(), PathText(home / "Documents") + "/");

    std::filesystem::create_directory(home / "Mes documents");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                          "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                          "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n";
    EXPECT_EQ(GetUserDocumentsFolder(), PathText(home / "Mes documents") + "/");

    // A named folder that does not exist is not used.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n";
    EXPECT_EQ(GetUserDocumentsFolder(), PathText(home / "Documents") + "/");
}

TEST(UserFoldersTest, ShippedDataFolderPrefersTheSourceTreeNamedInTheEnvironment)
{
    TempDir temp;
    std::filesystem::create_directory(temp / "data");
    {
        ScopedEnvironment source("FW_SOURCE_DIR", temp.Path().c_str());
        EXPECT_EQ(GetShippedDataFolder(), PathText(temp / "data") + "/");
    }
    {
        // Without it: an install's share/framewright/ or the data/ of the source tree
        // the test was built in.
        ScopedEnvironment source("FW_SOURCE_DIR", nullptr);
        const wxString folder = GetShippedDataFolder();
        EXPECT_TRUE(folder.EndsWith("/share/framewright/") || folder.EndsWith("/data/")) << folder;
    }
}
