/*
 * Works out the paths of preset folders and files, and creates the user's folder on request.
 */
#include "document/assets/PresetFolders.h"

#include "document/DocumentIds.h"
#include "document/output/FileNameText.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "resources/StringTable.h"

bool GetPresetFolder(wxString* path, bool create)
{
    const wxString folder = NormalizePath(GetDataFolder() + LoadResourceString(kStrPresetFolderName) + "/");
    // Filled in before the folder is tested, so a caller can name the folder in its message when
    // this fails.
    if (path)
        *path = folder;
    if (FolderExists(folder))
        return true;
    return create && CreateFolderPath(folder);
}

wxString GetShippedPresetFolder()
{
    return GetShippedDataFolder() + "presets/";
}

bool IsValidPresetName(const wxString& name)
{
    // A leading dot would hide the file from the folder listing that loads presets.
    if (name.empty() || name.StartsWith("."))
        return false;
    return name.find('/') == wxString::npos && name.find(wxUniChar(0)) == wxString::npos;
}

wxString PresetFilePath(const wxString& folder, const wxString& name)
{
    // The name is not checked here; IsValidPresetName must have accepted it first.
    return WithTrailingSeparator(folder) + name + "." + kPresetExtension;
}
