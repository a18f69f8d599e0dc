/*
 * Does the integer edge arithmetic of the analysis without any state: RectArea and IntersectRects
 * carry IsMutualOverlap, and GrowRect carries RectAround.
 */
#include "analysis/ActivityRect.h"

#include <algorithm>

int64_t RectArea(const ActivityRect& r)
{
    // Widened first, so the product of two int sides cannot overflow.
    return r.IsEmpty() ? 0 : static_cast<int64_t>(r.Width()) * r.Height();
}

ActivityRect IntersectRects(const ActivityRect& a, const ActivityRect& b)
{
    // Rectangles that only touch have no width or height in common and give {0, 0, 0, 0}.
    const ActivityRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? ActivityRect{} : r;
}

ActivityRect UnionRects(const ActivityRect& a, const ActivityRect& b)
{
    if (a.IsEmpty())
        return b.IsEmpty() ? ActivityRect{} : b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool RectContains(const ActivityRect& outer, const ActivityRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool PointInRect(const ActivityRect& r, int x, int y)
{
    // The right and bottom edges lie outside: a rectangle from 0 to 10 holds x = 9 but not 10.
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

ActivityPoint RectCentre(const ActivityRect& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

ActivityRect GrowRect(const ActivityRect& r, int gx, int gy)
{
    // The far edge takes the odd pixel, so the width grows by exactly gx: 5 moves left by 2 and
    // right by 3.
    return {r.left - gx / 2, r.top - gy / 2, r.right + gx - gx / 2, r.bottom + gy - gy / 2};
}

ActivityRect InflateRect(const ActivityRect& r, int by)
{
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

ActivityRect OffsetRect(const ActivityRect& r, int dx, int dy)
{
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

ActivityRect RectAround(ActivityPoint centre, int width, int height)
{
    return GrowRect({centre.x, centre.y, centre.x, centre.y}, width, height);
}

bool IsMutualOverlap(const ActivityRect& a, const ActivityRect& b, double fraction)
{
    const double common = static_cast<double>(RectArea(IntersectRects(a, b)));
    // Both tests are strict, so with a fraction of 0 or more an empty rectangle overlaps nothing.
    return common > fraction * static_cast<double>(RectArea(a)) &&
           common > fraction * static_cast<double>(RectArea(b));
}
