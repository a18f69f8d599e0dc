#pragma once
// Where the video shows in a fixed-size preview box (the floating preview pane): scaled
// down to fit with its aspect ratio kept, never enlarged, centred in the box.
#include <optional>

#include "playback/preview/VideoPlacement.h"

// Nothing when the video has no size.
std::optional<VideoRect> FitVideoInBox(int boxWidth, int boxHeight, int videoWidth, int videoHeight);
