/*
 * Works out the folders for the user's media and for the running program.
 */
#include "model/media/MediaFolders.h"

#include "model/ModelIds.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "resources/StringTable.h"

#include <filesystem>
#include <system_error>

wxString GetDefaultMediaFolder()
{
    return WithTrailingSeparator(GetUserDocumentsFolder() + LoadResourceString(IDS_MEDIA_SUBFOLDER));
}

wxString GetProgramFolderPath()
{
    std::error_code error;
    // On Linux this link names the running executable, so the result does not depend on the
    // current directory.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return wxT("./");
    return WithTrailingSeparator(wxString::FromUTF8(executable.parent_path().string()));
}
