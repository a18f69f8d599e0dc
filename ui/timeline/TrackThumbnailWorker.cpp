/*
 * Creates a default-constructed MediaInfoWorker, owned solely by the caller.
 */
#include "ui/timeline/TrackThumbnailWorker.h"

std::unique_ptr<MediaInfoWorker> MakeTrackThumbnailWorker()
{
    return std::make_unique<MediaInfoWorker>();
}
