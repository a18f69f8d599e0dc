/*
 * Limits the selection band to the time scale's end and draws it, and draws the pointer line one
 * pixel wide. The band has its own SetStart so that moving one end leaves the other in place,
 * where the base would shift the whole range.
 */
#include "ui/timeline/core/elements/StandardElements.h"

#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/tracks/TrackPaneBase.h"

#include <algorithm>

SelectionRangeElement::SelectionRangeElement(TrackPaneBase* owner, TimeScale* timeScale)
    : TrackElement(owner, timeScale, 0)
{
}

bool SelectionRangeElement::SetStart(int64_t start)
{
    // Read before m_start changes, since GetEnd adds the duration to the start. A band from 2 to 8
    // given start 5 lasts 3; given start 9 it lasts 0.
    const int64_t end = GetEnd();
    m_start = std::min(start, GetTimeScale()->GetEndTime());
    m_duration = std::max<int64_t>(0, end - m_start);
    return true;
}

bool SelectionRangeElement::SetEnd(int64_t end)
{
    return TrackElement::SetEnd(std::min(end, GetTimeScale()->GetEndTime()));
}

TrackRect SelectionRangeElement::GetPaintRect() const
{
    TrackRect rect = GetRect();
    ++rect.bottom;
    return rect;
}

TrackRect SelectionRangeElement::GetLeftEdgeRect() const
{
    const TrackRect rect = GetRect();
    return {rect.left, rect.top, rect.left + m_edgeWidth, rect.bottom};
}

TrackRect SelectionRangeElement::GetRightEdgeRect() const
{
    const TrackRect rect = GetRect();
    return {rect.right - m_edgeWidth, rect.top, rect.right, rect.bottom};
}

void SelectionRangeElement::Draw(ElementPainter& painter)
{
    if (GetOwner() == nullptr)
        return;
    const TrackRect rect = GetRect();
    const TrackPalette& palette = GetOwner()->GetTrackPalette();
    if (rect.right > rect.left) {
        // The hatch origin follows the scroll offset: 13 gives 8 - 5 = 3, so the pattern moves
        // with the band.
        if (m_enabled)
            painter.FillRect(rect, palette.selectionFill);
        else
            painter.HatchRect(rect, palette.light, 8 - GetTimeScale()->GetScrollOffset() % 8);
    }
    // The edge lines are drawn for an empty band too, where they fall on one column.
    painter.Line({rect.left, rect.top}, {rect.left, rect.bottom}, palette.selection);
    painter.Line({rect.right, rect.top}, {rect.right, rect.bottom}, palette.selection);
}

PointerMarkerElement::PointerMarkerElement(TrackPaneBase* owner, TimeScale* timeScale)
    : TrackElement(owner, timeScale, 0)
{
}

TrackRect PointerMarkerElement::GetRect() const
{
    TrackRect rect = TrackElement::GetRect();
    rect.right = rect.left + 1;
    return rect;
}

void PointerMarkerElement::Draw(ElementPainter& painter)
{
    painter.InvertRect(GetRect());
}
