#pragma once
// A screen rectangle in recording pixels by its four edges (right and bottom
// exclusive), with the few operations the analysis needs. {0, 0, -1, -1} marks "no
// rectangle".
#include <cstdint>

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
    bool operator==(const EdgeRect&) const = default;
};

inline constexpr EdgeRect NoRect{0, 0, -1, -1};

// Width times height, 0 for an empty or inverted rectangle.
int64_t RectArea(const EdgeRect& r);
// The common part; an empty rectangle when they do not overlap.
EdgeRect IntersectRects(const EdgeRect& a, const EdgeRect& b);
// The bounding box of both; an empty operand is left out.
EdgeRect UnionRects(const EdgeRect& a, const EdgeRect& b);
// Whether outer holds all of inner.
bool RectContains(const EdgeRect& outer, const EdgeRect& inner);
bool PointInRect(const EdgeRect& r, int x, int y);
// Integer halves of the sums of opposite edges.
EdgePoint RectCentre(const EdgeRect& r);
// left -= gx / 2, right += gx - gx / 2, and the same vertically.
EdgeRect GrowRect(const EdgeRect& r, int gx, int gy);
EdgeRect InflateRect(const EdgeRect& r, int by);
EdgeRect OffsetRect(const EdgeRect& r, int dx, int dy);
// A width x height rectangle centred on centre.
EdgeRect RectAround(EdgePoint centre, int width, int height);
// True when the overlap exceeds fraction of the area of a and of b (both strictly).
bool IsMutualOverlap(const EdgeRect& a, const EdgeRect& b, double fraction);
