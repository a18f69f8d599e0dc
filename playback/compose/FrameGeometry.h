#pragma once
// The placement routines that keep pictures, transition areas and overlays inside a
// frame: where a source picture sits in a frame, the refit of a rectangle into such an
// area, the fit of a float rectangle into a frame, and the second video's placement
// carried to a new frame size.
#include "playback/compose/FrameTransform.h"

struct FrameSize;

namespace FrameGeometry {

// The area a source picture of the size fills in the frame, its aspect kept and
// centred; the whole frame for a source without size.
EdgeRect PictureArea(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight);
// The rectangle moved (and, when larger, shrunk) into bounds. A positive aspect keeps
// width ÷ height at that ratio while shrinking.
EdgeRect Refit(const EdgeRect& rect, const EdgeRect& bounds, double aspect);
// The float rectangle moved, and shrunk when larger, into (0, 0, width, height).
RectF FitInto(const RectF& rect, float width, float height);
// The width of a rectangle of that height in the frame's aspect, rounded to nearest.
int WidthForAspect(int height, int frameWidth, int frameHeight);
// The second video's placement carried from the old frame size to the new one: the
// height follows the frame height, the width keeps the picture's aspect (narrowed to
// the new frame), and the picture keeps its relative spot in the free area.
EdgeRect RescalePlacement(const EdgeRect& placement, int oldWidth, int oldHeight, int newWidth, int newHeight);

} // namespace FrameGeometry
