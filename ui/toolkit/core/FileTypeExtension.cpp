/*
 * Swaps the last extension of a path for the one belonging to the chosen filter, or appends it
 * when there is none.
 */
#include "ui/toolkit/core/FileTypeExtension.h"

wxString ReplaceExtensionForFilter(const wxString& name, int filterIndex, const std::vector<wxString>& extensions)
{
    if (name.empty() || filterIndex < 1 || filterIndex > static_cast<int>(extensions.size()))
        return name;
    const size_t folderEnd = name.find_last_of('/');
    // A dot in a folder name must not count: "/work.v2/clip" gains an extension and keeps its
    // folder.
    const size_t nameStart = folderEnd == wxString::npos ? 0 : folderEnd + 1;
    const size_t dot = name.find_last_of('.');
    // A leading dot names a hidden file, not an extension.
    const bool hasExtension = dot != wxString::npos && dot > nameStart;
    const wxString stem = hasExtension ? name.substr(0, dot) : name;
    return stem + "." + extensions[filterIndex - 1];
}
