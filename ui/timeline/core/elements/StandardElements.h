#pragma once
// The elements every track row owns: the time selection band, the line that follows
// the pointer over the ruler, and the play-position line. None can be selected.
#include "ui/timeline/core/elements/TrackElement.h"

class SelectionRangeElement : public TrackElement {
public:
    SelectionRangeElement(TrackPaneBase* owner, TimeScale* timeScale);
    ElementTypeId GetTypeId() const override { return TypeIdSelectionRange; }
    bool ElementIsKindOf(ElementTypeId id) const override { return id == TypeIdSelectionRange; }
    // Both ends stay at or before the time scale's end.
    bool SetStart(int64_t start) override;
    bool SetEnd(int64_t end) override;
    TrackRect GetPaintRect() const override;
    TrackRect GetLeftEdgeRect() const override;
    TrackRect GetRightEdgeRect() const override;
    void Draw(ElementPainter& painter) override;

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsPaneEnabled() const { return m_enabled; }
    // The grip the last change moved: Left or Right.
    DragEdge GetActiveGrip() const { return m_activeGrip; }
    void SetActiveGrip(DragEdge grip) { m_activeGrip = grip; }

private:
    bool m_enabled = true;
    int m_edgeWidth = 3;
    DragEdge m_activeGrip = DragEdge::Left;
};

class PointerMarkerElement : public TrackElement {
public:
    PointerMarkerElement(TrackPaneBase* owner, TimeScale* timeScale);
    ElementTypeId GetTypeId() const override { return TypeIdPointerMarker; }
    bool ElementIsKindOf(ElementTypeId id) const override { return id == TypeIdPointerMarker; }
    // One pixel wide at the start.
    TrackRect GetRect() const override;
    void Draw(ElementPainter& painter) override;
};

class PlayPositionElement : public PointerMarkerElement {
public:
    using PointerMarkerElement::PointerMarkerElement;
    ElementTypeId GetTypeId() const override { return TypeIdPlayPosition; }
    bool ElementIsKindOf(ElementTypeId id) const override { return id == TypeIdPlayPosition; }
};
