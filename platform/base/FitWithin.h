#pragma once
// The largest size within maxWidth × maxHeight with the aspect of width × height,
// never larger than width × height itself and never below one pixel a side.
#include <algorithm>

struct FittedSize {
    int width = 0;
    int height = 0;
};

inline FittedSize FitWithin(int width, int height, int maxWidth, int maxHeight)
{
    if (width <= 0 || height <= 0)
        return {std::max(width, 0), std::max(height, 0)};
    const double scale = std::min(static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height);
    if (scale >= 1.0)
        return {width, height};
    return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}
