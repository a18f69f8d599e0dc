/*
 * Builds the fallback folders, with a final slash so that names can be appended, and readies a
 * given folder: fill in, test, then create if allowed.
 */
#include "document/settings/FolderLocations.h"

#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"

wxString GetProgramFolder()
{
    return GetUserDocumentsFolder() + "Framewright/";
}

wxString GetDefaultWorkFolder()
{
    return GetCacheFolder() + "work/";
}

bool EnsureFolderPath(wxString& folder, bool create)
{
    if (folder.empty())
        folder = GetDefaultWorkFolder();
    if (FolderExists(folder))
        return true;
    return create && CreateFolderPath(folder);
}
