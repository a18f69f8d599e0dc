#pragma once
// The time ruler's selection band: the band with a handle at each end, the handle
// under the pointer drawn red and the other green. The handles are the grips.
#include "ui/timeline/core/elements/StandardElements.h"

class RulerHandlesElement : public SelectionRangeElement {
public:
    static constexpr int kHandleWidth = 9;
    static constexpr int kHandleHeight = 8;
    static constexpr TrackColour kHandleColour = 0x00FF00;
    static constexpr TrackColour kHotHandleColour = 0xFF4040;

    using SelectionRangeElement::SelectionRangeElement;
    ElementTypeId GetTypeId() const override { return TypeIdRulerHandles; }
    bool ElementIsKindOf(ElementTypeId id) const override
    {
        return id == TypeIdRulerHandles || SelectionRangeElement::ElementIsKindOf(id);
    }
    // Half a handle wider on each side and one pixel taller than the band.
    TrackRect GetPaintRect() const override;
    TrackRect GetLeftEdgeRect() const override { return HandleRect(GetRect().left); }
    TrackRect GetRightEdgeRect() const override { return HandleRect(GetRect().right); }
    // The grip under point: Left, Right or None (the right one wins where they meet).
    DragEdge GripAt(TrackPoint point) const;
    void Draw(ElementPainter& painter) override;

private:
    TrackRect HandleRect(int x) const;
    void DrawHandle(ElementPainter& painter, int x, TrackColour colour) const;
};
