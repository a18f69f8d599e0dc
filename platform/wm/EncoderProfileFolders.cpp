/*
 * Finds profile files on disk and hands their text to ReadEncoderProfile. ReadProfileFolder
 * collects and sorts the paths with the right extension and gives each to ReadProfileFile, which
 * checks type and size before it opens the file. FindProfileFile searches that list by profile
 * name. Nothing is cached, so each call reads the folder again.
 */
#include "platform/wm/EncoderProfileFolders.h"

#include <algorithm>
#include <fstream>

#include <sys/stat.h>

#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/wm/EncoderProfileText.h"

wxString ProgramProfileFolder()
{
    return GetShippedDataFolder() + "profiles/";
}

wxString UserProfileFolder()
{
    return GetDataFolder() + "profiles/";
}

std::optional<EncoderProfile> ReadProfileFile(const wxString& path, wxString* error)
{
    struct stat facts {};
    // A link could lead anywhere (a device, a huge file): only regular files are read.
    if (lstat(path.utf8_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
        if (error)
            *error = "The profile file cannot be read";
        return std::nullopt;
    }
    if (static_cast<uint64_t>(facts.st_size) > kMaxEncoderProfileBytes) {
        if (error)
            *error = "The profile is too large";
        return std::nullopt;
    }
    // At most one byte more than a profile may have, in case the file grew meanwhile.
    std::ifstream file(ToFsPath(path), std::ios::binary);
    std::string text(kMaxEncoderProfileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eofbit and failbit, which is the normal case here;
    // badbit marks a real read error.
    if (file.bad()) {
        if (error)
            *error = "The profile file cannot be read";
        return std::nullopt;
    }
    // If the file did not open, gcount is 0 and the empty text fails to parse. A full buffer of
    // 65,537 bytes is refused as too large.
    text.resize(static_cast<size_t>(file.gcount()));
    return ReadEncoderProfile(text, error);
}

std::vector<EncoderProfileFile> ReadProfileFolder(const wxString& folder)
{
    std::vector<wxString> paths;
    std::error_code failure;
    // With the error code passed in, a missing folder gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(ToFsPath(folder), failure)) {
        const wxString path = wxString::FromUTF8(entry.path().string());
        wxString extension;
        SplitFileTitle(path, nullptr, &extension);
        if (extension.IsSameAs(kEncoderProfileExtension, false))
            paths.push_back(path);
    }
    // Directory order is unspecified; sorting settles which file FindProfileFile returns when two
    // hold the same profile name.
    std::sort(paths.begin(), paths.end());
    std::vector<EncoderProfileFile> files;
    for (const wxString& path : paths)
        if (std::optional<EncoderProfile> profile = ReadProfileFile(path))
            files.push_back({path, std::move(*profile)});
    return files;
}

wxString FindProfileFile(const wxString& folder, const wxString& name)
{
    for (const EncoderProfileFile& file : ReadProfileFolder(folder))
        if (file.profile.name == name)
            return file.path;
    return {};
}
