#pragma once
// Picture operations of the thumbnail worker, on 32-bit ARGB frames.
#include <cstdint>

#include "platform/media/probe/RgbFrame.h"

namespace thumbnail {

// The picture scaled (by area averaging when shrinking) to width × height; empty for
// an empty picture or size.
RgbFrame Scaled(const RgbFrame& picture, int width, int height);
// Maps each colour channel v (0 to 1) to c1 + v × (c2 − c1), by the red, green and blue
// of the two colours; nothing when all six are 0.
void Tint(RgbFrame& picture, uint32_t colour1, uint32_t colour2);
// Quarter turns clockwise (code & 3), then mirrored left to right when code & 4.
RgbFrame RotateFlip(const RgbFrame& picture, int code);
// Draws source scaled into the rectangle (x, y, width, height) of target, clipped.
void DrawScaled(RgbFrame& target, const RgbFrame& source, int x, int y, int width, int height);
// Copies source into target with its top-left corner at (x, y), clipped.
void Draw(RgbFrame& target, const RgbFrame& source, int x, int y);
// The picture shrunk to fit width × height with its aspect (never enlarged).
RgbFrame ShrunkToFit(const RgbFrame& picture, int width, int height);
// The picture centred on opaque black of exactly width × height.
RgbFrame CentredOnBlack(const RgbFrame& picture, int width, int height);

} // namespace thumbnail
