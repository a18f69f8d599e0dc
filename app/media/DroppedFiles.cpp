/*
 * Sorts a drop in one pass over the paths: media files are gathered until a file that can be
 * opened turns up, which ends the pass at once.
 */
#include "app/media/DroppedFiles.h"

#include "app/media/SupportedMediaFile.h"
#include "document/project/ProjectFormat.h"
#include "model/media/RecordingNumber.h"
#include "platform/files/PathHelpers.h"

bool IsDroppableFile(const wxString& path)
{
    wxString extension;
    SplitFileTitle(path, nullptr, &extension);
    for (const wxString& opened : {ProjectFormat::ProjectExtension, PackageExtension, RecordingExtension})
        if (extension.CmpNoCase(opened) == 0)
            return !FolderExists(path);
    return false;
}

DroppedFiles SortDroppedFiles(const std::vector<wxString>& paths)
{
    DroppedFiles sorted;
    for (const wxString& path : paths) {
        if (IsDroppableFile(path)) {
            sorted.fileToOpen = path;
            // From a.png, b.fwpkg, c.png only b.fwpkg comes back; without this a.png would be
            // reported along with it.
            sorted.media.clear();
            return sorted;
        }
        if (IsSupportedMediaFile(path) && !FolderExists(path))
            sorted.media.push_back(path);
    }
    return sorted;
}
