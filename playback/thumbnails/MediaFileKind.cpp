/*
 * Tests the path by name first and opens the file only when neither test matches, so recordings
 * and object files never reach the probe.
 */
#include "playback/thumbnails/MediaFileKind.h"

#include "document/media/ObjectFileLoader.h"
#include "model/media/RecordingNumber.h"
#include "platform/media/probe/MediaProbe.h"

MediaKind GetMediaFileKind(const wxString& path)
{
    if (path.empty())
        return MediaKind::Unsupported;
    if (IsRecordingFilePath(path))
        return MediaKind::Recording;
    if (IsObjectFilePath(path))
        return MediaKind::Other;
    MediaProbe probe;
    if (Failed(probe.Open(path)))
        return MediaKind::Unsupported;
    return probe.Facts().kind;
}
