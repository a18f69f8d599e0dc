#pragma once
// The worker that makes the thumbnail series of the clips of a video track.
#include "playback/thumbnails/MediaInfoWorker.h"

#include <memory>

std::unique_ptr<MediaInfoWorker> MakeTrackThumbnailWorker();
