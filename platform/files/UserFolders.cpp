#include "platform/files/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/files/PathHelpers.h"

namespace {

const char* const kProgramFolder = "framewright";

wxString EnvironmentText(const char* name)
{
    const char* value = std::getenv(name);
    return value ? wxString::FromUTF8(value) : wxString();
}

// The XDG folder named by variable, or home + fallback when it is unset, empty or
// relative (the rules say a relative value is to be ignored).
wxString XdgBaseFolder(const char* variable, const wxString& fallback)
{
    wxString folder = EnvironmentText(variable);
    if (!folder.StartsWith("/"))
        folder = WithTrailingSeparator(GetHomeFolder()) + fallback;
    return WithTrailingSeparator(folder);
}

wxString ProgramFolderIn(const char* variable, const wxString& fallback)
{
    return XdgBaseFolder(variable, fallback) + kProgramFolder + "/";
}

wxString FolderText(const std::filesystem::path& path)
{
    return WithTrailingSeparator(wxString::FromUTF8(path.lexically_normal().string()));
}

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

bool IsFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// A source tree: its data/ folder beside the top-level CMakeLists.txt.
bool IsSourceTree(const std::filesystem::path& folder)
{
    std::error_code error;
    return IsFolder(folder / "data") && std::filesystem::is_regular_file(folder / "CMakeLists.txt", error)
        && IsFolder(folder / "platform");
}

// The text after XDG_DOCUMENTS_DIR= in the user-dirs.dirs file at path; empty when
// the file or the line is missing.
std::string ReadDocumentsEntry(const std::string& path)
{
    std::ifstream file(path);
    const std::string key = "XDG_DOCUMENTS_DIR=";
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(key, 0) == 0)
            return line.substr(key.size());
    }
    return {};
}

// The entry of the user's user-dirs.dirs, read once per process: the settings ask for
// the documents folder several times per record as they load. Kept per file, as the
// config folder follows the environment.
std::string DocumentsEntry()
{
    static std::mutex mutex;
    static std::map<std::string, std::string> entries; // by the file's path; under mutex
    const std::string path = (XdgBaseFolder("XDG_CONFIG_HOME", ".config") + "user-dirs.dirs").utf8_string();
    const std::lock_guard lock(mutex);
    const auto [entry, added] = entries.try_emplace(path);
    if (added)
        entry->second = ReadDocumentsEntry(path);
    return entry->second;
}

// The folder of XDG_DOCUMENTS_DIR in user-dirs.dirs: a quoted absolute path or a path
// under "$HOME/"; anything else is ignored.
wxString DocumentsFolderFromUserDirs()
{
    std::string value = DocumentsEntry();
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return {};
    value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME/", 0) == 0)
        return WithTrailingSeparator(GetHomeFolder()) + wxString::FromUTF8(value.substr(6));
    if (value.rfind("/", 0) == 0)
        return wxString::FromUTF8(value);
    return {};
}

} // namespace

wxString GetHomeFolder()
{
    wxString home = EnvironmentText("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid()))
            home = wxString::FromUTF8(entry->pw_dir);
    }
    return home.empty() ? wxString("/") : home;
}

wxString GetConfigFolder()
{
    return ProgramFolderIn("XDG_CONFIG_HOME", ".config");
}

wxString GetStateFolder()
{
    return ProgramFolderIn("XDG_STATE_HOME", ".local/state");
}

wxString GetCacheFolder()
{
    return ProgramFolderIn("XDG_CACHE_HOME", ".cache");
}

wxString GetDataFolder()
{
    return ProgramFolderIn("XDG_DATA_HOME", ".local/share");
}

wxString GetExecutableFolder()
{
    const std::filesystem::path folder = ExecutableFolder();
    return folder.empty() ? wxString() : FolderText(folder);
}

wxString GetShippedDataFolder()
{
    const wxString sourceDir = EnvironmentText("FW_SOURCE_DIR");
    if (!sourceDir.empty() && IsFolder(std::filesystem::path(sourceDir.utf8_string()) / "data"))
        return FolderText(std::filesystem::path(sourceDir.utf8_string()) / "data");

    const std::filesystem::path executableFolder = ExecutableFolder();
    const std::filesystem::path installed = executableFolder.parent_path() / "share" / kProgramFolder;
    if (IsFolder(installed))
        return FolderText(installed);

    // A development build lives in a folder inside the source tree (build-*/app/).
    for (std::filesystem::path folder = executableFolder; !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        if (IsSourceTree(folder))
            return FolderText(folder / "data");
    }
    return FolderText(installed);
}

wxString GetUserDocumentsFolder()
{
    wxString documents = DocumentsFolderFromUserDirs();
    if (!documents.empty() && FolderExists(documents))
        return WithTrailingSeparator(documents);
    documents = WithTrailingSeparator(GetHomeFolder()) + "Documents";
    if (FolderExists(documents))
        return WithTrailingSeparator(documents);
    return WithTrailingSeparator(GetHomeFolder());
}

bool IsInUserFolders(const wxString& path)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(ToFsPath(path), error);
    if (error || !resolved.is_absolute())
        return false;
    const wxString roots[] = {GetHomeFolder(),
                              XdgBaseFolder("XDG_CONFIG_HOME", ".config"),
                              XdgBaseFolder("XDG_STATE_HOME", ".local/state"),
                              XdgBaseFolder("XDG_CACHE_HOME", ".cache"),
                              XdgBaseFolder("XDG_DATA_HOME", ".local/share"),
                              GetUserDocumentsFolder()};
    for (const wxString& root : roots) {
        const std::filesystem::path base = std::filesystem::weakly_canonical(ToFsPath(root), error);
        // A home of "/" would hold everything: it counts as none.
        if (error || base.empty() || base == base.root_path())
            continue;
        const auto [end, at] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
        // A trailing separator leaves an empty last part in base.
        if (end == base.end() || (std::next(end) == base.end() && end->empty()))
            return true;
    }
    return false;
}
