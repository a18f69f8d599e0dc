#pragma once
// Rectangles by their edges and the scale-and-offset transform that maps one rectangle
// onto another: the geometry with which overlays, transition areas and the second
// video's placement follow a change of frame size.
#include <cstdint>

#include "model/overlays/RectF.h"
#include "platform/base/EdgeRect.h"

struct FrameTransform {
    double xScale = 1.0;
    double xOffset = 0.0;
    double yScale = 1.0;
    double yOffset = 0.0;
};

// Maps from onto to; an axis of no extent in from keeps the scale 1.
FrameTransform MakeTransform(const EdgeRect& from, const EdgeRect& to);
// The rectangle through the transform; edges are rounded towards minus infinity.
EdgeRect ApplyTransform(const FrameTransform& transform, const EdgeRect& rect);
// The rounding that every placement rescale uses.
int RoundDown(double value);
