/*
 * Folds a drag's files into flags that Add only ever turns on, so the order of the files plays no
 * part.
 */
#include "ui/timeline/core/editing/DragContents.h"

void DragContents::Add(MediaKind kind, bool convertible, bool secondVideo)
{
    switch (kind) {
    case MediaKind::Audio: hasAudio = true; break;
    case MediaKind::Video: hasVideo = true; break;
    case MediaKind::RegisteredPicture: hasCatalogued = true; break;
    case MediaKind::Recording:
        hasRecording = true;
        recordingHasSecondVideo = recordingHasSecondVideo || secondVideo;
        break;
    case MediaKind::Other: hasObjectFile = true; break;
    case MediaKind::StillPicture: hasPicture = true; break;
    // A file that cannot be converted sets no flag, so a drag of such files alone stays unusable.
    case MediaKind::Unsupported: hasConvertible = hasConvertible || convertible; break;
    case MediaKind::NeverAccepted: break;
    }
}

bool DragContents::IsUsable() const
{
    // recordingHasSecondVideo needs no test here: Add sets it only along with hasRecording.
    return hasAudio || hasVideo || hasCatalogued || hasRecording || hasObjectFile || hasPicture || hasConvertible;
}
