/*
 * Draws a bracket at each side of a rectangle and returns the room left between them for the
 * content.
 */
#include "ui/timeline/core/elements/BracketFrame.h"

#include <utility>

namespace {

constexpr TrackColour kBracketColour = 0xC0C0C0;

} // namespace

TrackRect DrawBracketFrame(ElementPainter& painter, const TrackRect& rect)
{
    const int arm = rect.Height() / 6;
    const TrackRect frame{rect.left + 1, rect.top + 2, rect.right - 1, rect.bottom - 3};
    // Each bracket is a vertical line with arms pointing inwards at both ends.
    for (const auto& [x, inward] : {std::pair{frame.left, arm}, std::pair{frame.right, -arm}}) {
        painter.Line({x + inward, frame.top}, {x, frame.top}, kBracketColour);
        painter.Line({x, frame.top}, {x, frame.bottom}, kBracketColour);
        painter.Line({x, frame.bottom}, {x + inward, frame.bottom}, kBracketColour);
    }
    // A rectangle of 100 by 60 at the origin leaves 3,4 to 97,55. A very narrow one comes back
    // with left past right, so callers must check before drawing into it.
    return frame.Inflated(-2, -2);
}
