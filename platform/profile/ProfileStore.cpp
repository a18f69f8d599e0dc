/*
 * Builds file-backed and memory-only profile stores, both of them ConfigProfileStore, and hands
 * out the one the process uses.
 */
#include "platform/profile/ProfileStore.h"

#include <atomic>
#include <cstdio>

#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/profile/ConfigProfileStore.h"

namespace {

const char* const kProfileFileName = "profile.ini";

std::atomic<ProfileStore*> g_installed{nullptr};

// The default profile file; its folder is created here, so that a folder that cannot
// be made is reported once, when the program starts.
wxString DefaultProfilePath()
{
    const wxString folder = GetConfigFolder();
    wxString error;
    if (!CreateFolderPath(folder, &error))
        std::fprintf(stderr, "framewright: the settings folder %s cannot be created (%s); settings "
                             "will not be kept after this session.\n",
                     folder.utf8_str().data(), error.utf8_str().data());
    // Joined without a separator, so GetConfigFolder's result has to end in one.
    return folder + kProfileFileName;
}

} // namespace

std::unique_ptr<ProfileStore> OpenFileProfile(const wxString& path)
{
    return std::make_unique<ConfigProfileStore>(path.empty() ? DefaultProfilePath() : path);
}

std::unique_ptr<ProfileStore> CreateMemoryProfile()
{
    return std::make_unique<ConfigProfileStore>(wxString());
}

ProfileStore& GetProfile()
{
    // Built on the first call and kept; values written to it are not carried over to a profile
    // installed later.
    static const std::unique_ptr<ProfileStore> memory = CreateMemoryProfile();
    ProfileStore* installed = g_installed.load(std::memory_order_acquire);
    return installed ? *installed : *memory;
}

void SetProfile(ProfileStore* profile)
{
    // The release pairs with the acquire in GetProfile, so a thread that sees the pointer also
    // sees the finished store. The pointer is not owned, and null brings back the memory profile.
    g_installed.store(profile, std::memory_order_release);
}
