#include "platform/files/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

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
    // Each case in a home of its own: the folders it makes there (the named folder
    // and Documents), its user-dirs.dirs (none when null) and the answer, in it.
    const struct {
        const char* name;
        std::vector<const char*> folders;
        const char* userDirs;
        const char* answer;
    } cases[] = {
        {"no file, no Documents", {}, nullptr, ""},
        {"no file", {"Documents"}, nullptr, "Documents/"},
        {"the named folder",
         {"Documents", "Mes documents"},
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n",
         "Mes documents/"},
        {"an absolute named folder", {"Documents", "Papers"}, "XDG_DOCUMENTS_DIR=\"<home>/Papers\"\n", "Papers/"},
        {"a named folder that does not exist", {"Documents"}, "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n", "Documents/"},
        {"an unquoted value", {"Documents", "Mes documents"}, "XDG_DOCUMENTS_DIR=$HOME/Mes documents\n", "Documents/"},
        {"no documents line", {}, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", ""},
    };
    ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        const auto home = temp / "home";
        std::filesystem::create_directories(home / ".config");
        for (const char* folder : c.folders)
            std::filesystem::create_directory(home / folder);
        if (c.userDirs) {
            std::string text = c.userDirs;
            if (const auto at = text.find("<home>"); at != std::string::npos)
                text.replace(at, 6, home.string());
            std::ofstream(home / ".config" / "user-dirs.dirs") << text;
        }
        ScopedEnvironment homeVariable("HOME", home.c_str());
        const wxString expected = PathText(home) + "/" + wxString::FromUTF8(c.answer);
        // Asked again, as the settings do, the answer stays.
        EXPECT_EQ(GetUserDocumentsFolder(), expected);
        EXPECT_EQ(GetUserDocumentsFolder(), expected);
    }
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

// What lies in the home or an XDG folder is the user's own; what only looks so by its
// text (a ".." out, a link out, a name that merely starts the same) is not.
TEST(UserFoldersTest, UserFoldersHoldOnlyWhatLiesInsideThem)
{
    TempDir home, cache, elsewhere;
    ScopedEnvironment homeVariable("HOME", home.Path().c_str());
    ScopedEnvironment cacheVariable("XDG_CACHE_HOME", cache.Path().c_str());
    ScopedEnvironment config("XDG_CONFIG_HOME", nullptr), state("XDG_STATE_HOME", nullptr),
        data("XDG_DATA_HOME", nullptr);
    std::filesystem::create_directory_symlink(elsewhere.Path(), home / "link");
    const struct {
        std::filesystem::path path;
        bool inside;
    } cases[] = {
        {home / "new" / "work", true},
        {home.Path(), true},
        {cache / "work", true},
        {elsewhere / "work", false},
        {home / ".." / "work", false},
        {home / "link" / "work", false},
        {home.Path().string() + "-other/work", false},
        {"/etc/framewright-work", false},
        {"relative/work", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsInUserFolders(PathText(c.path)), c.inside) << c.path;
}
