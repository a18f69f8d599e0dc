#pragma once
// A screen rectangle in recording pixels by its four edges (right and bottom
// exclusive), with the few operations the analysis needs. {0, 0, -1, -1} marks "no
// rectangle".
#include <cstdint>

#include "platform/base/EdgeRect.h"

using ActivityPoint = EdgePoint;
using ActivityRect = EdgeRect;

inline constexpr ActivityRect NoRect{0, 0, -1, -1};

// Width times height, 0 for an empty or inverted rectangle.
int64_t RectArea(const ActivityRect& r);
// The common part; an empty rectangle when they do not overlap.
ActivityRect IntersectRects(const ActivityRect& a, const ActivityRect& b);
// The bounding box of both; an empty operand is left out.
ActivityRect UnionRects(const ActivityRect& a, const ActivityRect& b);
// Whether outer holds all of inner.
bool RectContains(const ActivityRect& outer, const ActivityRect& inner);
bool PointInRect(const ActivityRect& r, int x, int y);
// Integer halves of the sums of opposite edges.
ActivityPoint RectCentre(const ActivityRect& r);
// left -= gx / 2, right += gx - gx / 2, and the same vertically.
ActivityRect GrowRect(const ActivityRect& r, int gx, int gy);
ActivityRect InflateRect(const ActivityRect& r, int by);
ActivityRect OffsetRect(const ActivityRect& r, int dx, int dy);
// A width x height rectangle centred on centre.
ActivityRect RectAround(ActivityPoint centre, int width, int height);
// True when the overlap exceeds fraction of the area of a and of b (both strictly).
bool IsMutualOverlap(const ActivityRect& a, const ActivityRect& b, double fraction);
