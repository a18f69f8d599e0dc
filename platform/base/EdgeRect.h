#pragma once
// Points and rectangles by their four edges (right and bottom exclusive): the one
// integer rectangle of frame, screen and window geometry.
#include <algorithm>

#include "platform/base/PixelRect.h"

struct EdgePoint {
    int x = 0;
    int y = 0;
    bool operator==(const EdgePoint&) const = default;
};

struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(EdgePoint point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    bool Intersects(const EdgeRect& other) const
    {
        return std::max(left, other.left) < std::min(right, other.right) &&
               std::max(top, other.top) < std::min(bottom, other.bottom);
    }
    EdgeRect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    PixelRect ToPixelRect() const { return {left, top, right - left, bottom - top}; }
    static EdgeRect From(const PixelRect& rect) { return {rect.x, rect.y, rect.Right(), rect.Bottom()}; }
    // The frame rectangle of a size: (0, 0, width, height).
    static EdgeRect OfSize(int width, int height) { return {0, 0, width, height}; }
    bool operator==(const EdgeRect&) const = default;
};
