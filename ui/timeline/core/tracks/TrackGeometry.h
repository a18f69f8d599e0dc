#pragma once
// Pixel geometry of the timeline rows: points and rectangles in a pane's client
// coordinates, with exclusive right and bottom edges.
#include "platform/base/EdgeRect.h"

using TrackPoint = EdgePoint;
using TrackRect = EdgeRect;

// The thickness of the theme's sunken and raised edges.
inline constexpr int kSystemEdge = 2;
