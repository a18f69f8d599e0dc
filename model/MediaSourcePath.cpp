/*
 * Splits and builds paths that carry a media path and a rest behind a marker.
 */
#include "model/MediaSourcePath.h"

int GetMediaSourcePath(const wxString& itemPath, wxString* mediaPath, wxString* rest)
{
    // Both sides are lowered, so the marker matches in any letter case; it may stand anywhere in
    // the path.
    const int marker = itemPath.Lower().Find(MediaSourceMarker.Lower());
    if (marker == wxNOT_FOUND)
        return -1;
    const wxString after = itemPath.Mid(static_cast<size_t>(marker) + MediaSourceMarker.length());
    // Media paths may hold the separator themselves: the rest follows the last one.
    const size_t separator = after.rfind(MediaSourceSeparator);
    const wxString media = separator == wxString::npos ? after : after.Left(separator);
    // An empty media path fails with -1 before either output is written.
    if (media.empty())
        return -1;
    *mediaPath = media;
    if (rest)
        *rest = separator == wxString::npos ? wxString() : after.Mid(separator + MediaSourceSeparator.length());
    return 0;
}

wxString MakeMediaSourcePath(const wxString& mediaPath, const wxString& rest)
{
    return MediaSourceMarker + mediaPath + MediaSourceSeparator + rest;
}

int DiscardStringArgument(const wxString& /*text*/)
{
    return 0;
}
