#pragma once
// Pixel geometry of the timeline rows: points and rectangles in a pane's client
// coordinates, with exclusive right and bottom edges.
#include <algorithm>

struct TrackPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TrackPoint&) const = default;
};

struct TrackRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(TrackPoint point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    bool Intersects(const TrackRect& other) const
    {
        return std::max(left, other.left) < std::min(right, other.right) &&
               std::max(top, other.top) < std::min(bottom, other.bottom);
    }
    TrackRect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    bool operator==(const TrackRect&) const = default;
};
