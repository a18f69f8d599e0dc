/*
 * Tests the name's ending before the file itself, so files with other endings are not probed by
 * the combined check.
 */
#include "model/media/CheckedMedia.h"

#include "model/media/MediaFileInfo.h"

namespace {

const wxString CheckedExtension = wxT("avi");

} // namespace

bool HasCheckedMediaExtension(const wxString& path)
{
    return path.length() >= CheckedExtension.length() &&
           path.Right(CheckedExtension.length()).IsSameAs(CheckedExtension, false);
}

bool CheckMediaFile(const wxString& path)
{
    MediaFileFacts facts;
    // A file without video passes once it can be read.
    return Succeeded(GetMediaFileInfo(path, &facts, 1)) && (!facts.videoPresent || facts.videoUsable);
}

bool IsUnusableCheckedMedia(const wxString& path)
{
    return HasCheckedMediaExtension(path) && !CheckMediaFile(path);
}
