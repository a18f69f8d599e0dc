/*
 * Holds a rectangle as origin and size, and derives the exclusive right and bottom edges that
 * Intersect works with.
 */
#pragma once
// A rectangle in frame pixels: left, top, width, height.
#include <algorithm>

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    // Rectangles that merely touch give an all-zero result. Spans of x 0, width 10 and x 6, width
    // 10 share x 6, width 4.
    PixelRect Intersect(const PixelRect& other) const
    {
        const int left = std::max(x, other.x), top = std::max(y, other.y);
        const int right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
        if (right <= left || bottom <= top)
            return {};
        return {left, top, right - left, bottom - top};
    }
    bool operator==(const PixelRect&) const = default;
};
