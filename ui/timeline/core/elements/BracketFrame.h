#pragma once
// The light-grey bracket pair that frames an item's content: one bracket opening at
// the left edge, one closing at the right, with arms a sixth of the height long.
#include "ui/timeline/core/elements/ElementPainter.h"

// Draws the brackets inside rect and answers the rectangle left between them.
TrackRect DrawBracketFrame(ElementPainter& painter, const TrackRect& rect);
