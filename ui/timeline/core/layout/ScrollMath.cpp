/*
 * Turns scroll requests into positions and decides which bars are needed, on plain numbers without
 * touching a window. ScrollTargetPosition works out the raw target first and holds it within the
 * limit last.
 */
#include "ui/timeline/core/layout/ScrollMath.h"

#include <algorithm>

int ScrollLineStep(int clientExtent)
{
    return std::max(5, clientExtent / 10);
}

int ScrollLimit(const ScrollRange& range)
{
    return std::max(0, range.maximum - range.page);
}

int ScrollTargetPosition(ScrollCode code, int oldPosition, int trackPosition, int clientExtent,
                         const ScrollRange& range)
{
    int position = oldPosition;
    switch (code) {
    case ScrollCode::LineBack: position = oldPosition - ScrollLineStep(clientExtent); break;
    case ScrollCode::LineForward: position = oldPosition + ScrollLineStep(clientExtent); break;
    case ScrollCode::PageBack: position = oldPosition - clientExtent; break;
    case ScrollCode::PageForward: position = oldPosition + clientExtent; break;
    case ScrollCode::Track: position = trackPosition; break;
    case ScrollCode::ToStart: position = 0; break;
    // Negative when the content is smaller than the page; the clamp below makes it 0.
    case ScrollCode::ToEnd: position = range.maximum - range.page; break;
    case ScrollCode::Other: break;
    }
    return std::clamp(position, 0, ScrollLimit(range));
}

ScrollBarNeeds NeededScrollBars(int clientWidth, int clientHeight, int contentWidth, int contentHeight,
                                int horizontalBarHeight, int verticalBarWidth)
{
    ScrollBarNeeds needs;
    needs.horizontal = clientWidth < contentWidth;
    needs.vertical = clientHeight < contentHeight;
    // Only a needed bar takes room, so each direction is checked again after the other. With a 100
    // by 100 client, 95 by 120 content and bars of 17, the vertical bar leaves 83 columns and
    // brings in the horizontal one.
    if (needs.horizontal)
        needs.vertical = clientHeight - horizontalBarHeight < contentHeight;
    if (needs.vertical)
        needs.horizontal = clientWidth - verticalBarWidth < contentWidth;
    return needs;
}
