/*
 * Plain edge arithmetic on EdgeRect and EdgePoint; the functions share no state and return new
 * values.
 */
#include "analysis/EdgeRect.h"

#include <algorithm>

int64_t RectArea(const EdgeRect& r)
{
    // Without the test, a rectangle inverted both ways would give a positive area from two
    // negative sides.
    return r.IsEmpty() ? 0 : static_cast<int64_t>(r.Width()) * r.Height();
}

EdgeRect IntersectRects(const EdgeRect& a, const EdgeRect& b)
{
    const EdgeRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? EdgeRect{} : r;
}

EdgeRect UnionRects(const EdgeRect& a, const EdgeRect& b)
{
    // An empty operand must not stretch the box: {0, 0, 0, 0} and {50, 50, 60, 60} give the
    // latter, not a box from the origin.
    if (a.IsEmpty())
        return b.IsEmpty() ? EdgeRect{} : b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool RectContains(const EdgeRect& outer, const EdgeRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool PointInRect(const EdgeRect& r, int x, int y)
{
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

EdgePoint RectCentre(const EdgeRect& r)
{
    // Halves are cut toward zero: edges 1 and 4 give 2, edges -4 and 1 give -1.
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

EdgeRect GrowRect(const EdgeRect& r, int gx, int gy)
{
    return {r.left - gx / 2, r.top - gy / 2, r.right + gx - gx / 2, r.bottom + gy - gy / 2};
}

EdgeRect InflateRect(const EdgeRect& r, int by)
{
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

EdgeRect OffsetRect(const EdgeRect& r, int dx, int dy)
{
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

EdgeRect RectAround(EdgePoint centre, int width, int height)
{
    // Grows a zero-size rectangle: width 5 around x = 10 gives 8 to 13.
    return GrowRect({centre.x, centre.y, centre.x, centre.y}, width, height);
}

bool IsMutualOverlap(const EdgeRect& a, const EdgeRect& b, double fraction)
{
    const double common = static_cast<double>(RectArea(IntersectRects(a, b)));
    // A small rectangle inside a big one can fail: with fraction 0.5, 100 x 100 inside 100 x 200
    // shares 10,000, which is not more than half of 20,000.
    return common > fraction * static_cast<double>(RectArea(a)) &&
           common > fraction * static_cast<double>(RectArea(b));
}
