/*
 * Matches names against a list of extensions, completes those that have none of them, and turns a
 * time into text fit for a file name.
 */
#include "app/commands/ExportFileNames.h"

#include "model/TimeText.h"

namespace ExportFileNames {

int FilterIndexOf(const wxString& extension, std::span<const wxString> extensions, int fallback)
{
    for (size_t index = 0; index < extensions.size(); ++index)
        if (extension.CmpNoCase(extensions[index]) == 0)
            return static_cast<int>(index) + 1;
    return fallback;
}

wxString ExtensionOf(const wxString& path, std::span<const wxString> extensions)
{
    for (const wxString& extension : extensions)
        if (path.Lower().EndsWith(extension.Lower()))
            return extension;
    // A match returns the list's spelling, not the path's: "a.JPG" gives ".jpg".
    return {};
}

wxString WithChosenExtension(const wxString& path, std::span<const wxString> extensions, int filterIndex)
{
    if (!ExtensionOf(path, extensions).empty())
        return path;
    const bool known = filterIndex >= 1 && filterIndex <= static_cast<int>(extensions.size());
    // Only listed extensions count, so "shot.v2" with picture filter 2 becomes "shot.v2.jpg". The
    // list must not be empty, because back() needs an element.
    return path + (known ? extensions[filterIndex - 1] : extensions.back());
}

wxString TimeForFileName(int64_t time, double frameRate)
{
    wxString text;
    FormatTimeValue(&text, &time, frameRate, 1);
    // Windows does not allow ':' in file names.
    text.Replace(":", "_");
    return text;
}

} // namespace ExportFileNames
