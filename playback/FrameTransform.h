#pragma once
// Rectangles by their edges and the scale-and-offset transform that maps one rectangle
// onto another: the geometry with which overlays, transition areas and the second
// video's placement follow a change of frame size.
#include <cstdint>

#include "model/RectF.h"
#include "platform/media/probe/PixelRect.h"

struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    PixelRect ToPixelRect() const { return {left, top, right - left, bottom - top}; }
    static EdgeRect From(const PixelRect& rect) { return {rect.x, rect.y, rect.Right(), rect.Bottom()}; }
    // The frame rectangle of a size: (0, 0, width, height).
    static EdgeRect OfSize(int width, int height) { return {0, 0, width, height}; }
    bool operator==(const EdgeRect&) const = default;
};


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
