/*
 * Scales the video by one factor that fits both sides, repairs the ratio after cutting to whole
 * pixels, and centres the result.
 */
#include "playback/preview/VideoBoxFit.h"

#include <algorithm>

std::optional<VideoRect> FitVideoInBox(int boxWidth, int boxHeight, int videoWidth, int videoHeight)
{
    if (videoWidth <= 0 || videoHeight <= 0)
        return std::nullopt;
    const int width = std::max(boxWidth, 0), height = std::max(boxHeight, 0);
    // The limit of 1.0 is what prevents enlarging.
    const double scale = std::min({static_cast<double>(width) / videoWidth, static_cast<double>(height) / videoHeight, 1.0});
    int scaledWidth = static_cast<int>(videoWidth * scale), scaledHeight = static_cast<int>(videoHeight * scale);
    // Truncation may have bent the aspect ratio: take it back from the longer side.
    const double aspect = static_cast<double>(videoWidth) / videoHeight;
    // A 300 by 200 video in a 100 by 100 box scales to 100 by 66; the height is then the side cut
    // more, so the width becomes 99.
    if (scaledHeight > 0 && static_cast<double>(scaledWidth) / scaledHeight < aspect)
        scaledHeight = static_cast<int>(scaledWidth / aspect);
    else
        scaledWidth = static_cast<int>(scaledHeight * aspect);
    const int left = (width - scaledWidth) / 2, top = (height - scaledHeight) / 2;
    return VideoRect{left, top, left + scaledWidth, top + scaledHeight};
}
