/*
 * Compares the media library's version number with a minimum; a lower one shows a warning with the
 * version's text before false is returned.
 */
#include "app/startup/RuntimeVersionCheck.h"

#include "resources/AskUser.h"

namespace {

constexpr int kStrRuntimeTooOld = 811;

} // namespace

bool CheckRuntimeVersion(const MediaLibraryVersion& version, uint32_t minimum)
{
    if (version.number >= minimum)
        return true;
    AskUser(PromptOk | PromptIconWarning, kStrRuntimeTooOld, version.text);
    return false;
}

bool CheckRuntimeVersion()
{
    return CheckRuntimeVersion(GetMediaLibraryVersion(), GetMinimumMediaLibraryVersion());
}
