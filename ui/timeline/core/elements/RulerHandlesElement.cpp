/*
 * Draws the selection band with a triangular handle centred on each end and tells which handle
 * lies under a point. HandleRect places the handles for both drawing and hit testing, so what is
 * seen and what can be gripped stay together.
 */
#include "ui/timeline/core/elements/RulerHandlesElement.h"

#include "ui/timeline/core/tracks/TrackPaneBase.h"

TrackRect RulerHandlesElement::GetPaintRect() const
{
    TrackRect rect = GetRect();
    // 9 / 2 + 1 adds 5 pixels on each side, enough for a handle that reaches from x - 4 to x + 4.
    rect.left -= kHandleWidth / 2 + 1;
    rect.right += kHandleWidth / 2 + 1;
    ++rect.bottom;
    return rect;
}

TrackRect RulerHandlesElement::HandleRect(int x) const
{
    const TrackRect rect = GetRect();
    return {x - kHandleWidth / 2, rect.bottom - kHandleHeight, x + kHandleWidth / 2 + 1, rect.bottom};
}

DragEdge RulerHandlesElement::GripAt(TrackPoint point) const
{
    if (GetRightEdgeRect().Contains(point))
        return DragEdge::Right;
    if (GetLeftEdgeRect().Contains(point))
        return DragEdge::Left;
    return DragEdge::None;
}

void RulerHandlesElement::DrawHandle(ElementPainter& painter, int x, TrackColour colour) const
{
    const TrackRect rect = HandleRect(x);
    const TrackPoint points[] = {{x, rect.top}, {rect.right - 1, rect.bottom - 1}, {rect.left, rect.bottom - 1}};
    painter.Polygon(points, 3, colour);
}

void RulerHandlesElement::Draw(ElementPainter& painter)
{
    SelectionRangeElement::Draw(painter);
    const TrackRect rect = GetRect();
    // The handle under the pointer is drawn last, over the other.
    const bool leftHot = GetHighlightEdge() == DragEdge::Left;
    const bool rightHot = GetHighlightEdge() == DragEdge::Right;
    if (leftHot) {
        DrawHandle(painter, rect.right, kHandleColour);
        DrawHandle(painter, rect.left, kHotHandleColour);
    } else {
        DrawHandle(painter, rect.left, kHandleColour);
        // Drawing the right handle last matches GripAt, which tests it first.
        DrawHandle(painter, rect.right, rightHot ? kHotHandleColour : kHandleColour);
    }
}
