/*
 * Computes where a scaled video lies in its window and how far a larger one can scroll.
 */
#include "playback/preview/VideoPlacement.h"

#include <algorithm>

VideoRect PlaceVideo(int clientWidth, int clientHeight, int nativeWidth, int nativeHeight, bool scaleToFit,
                     double scale)
{
    clientWidth = std::max(clientWidth, 0);
    clientHeight = std::max(clientHeight, 0);
    // Written as a negation so that a NaN scale also fills the window.
    if (nativeWidth <= 0 || nativeHeight <= 0 || !(scale > 0.0))
        return {0, 0, clientWidth, clientHeight};
    double factor = scale;
    if (scaleToFit)
        factor *= std::min(static_cast<double>(clientWidth) / nativeWidth, static_cast<double>(clientHeight) / nativeHeight);
    // A 1920 by 1080 video fitted into 960 by 700 gets factor 0.5, so 960 by 540 with its top at
    // 80.
    const int width = static_cast<int>(nativeWidth * factor);
    const int height = static_cast<int>(nativeHeight * factor);
    // Centred where smaller than the window; from the corner where larger (scrolled).
    const int left = width < clientWidth ? (clientWidth - width) / 2 : 0;
    const int top = height < clientHeight ? (clientHeight - height) / 2 : 0;
    return {left, top, left + width, top + height};
}

int ClampScrollPosition(int position, int contentExtent, int viewExtent)
{
    // The inner max keeps the upper limit from falling below 0, which std::clamp requires.
    return std::clamp(position, 0, std::max(contentExtent - viewExtent, 0));
}
