/*
 * Keeps three standard elements, the play position, the selection band and the pointer line,
 * outside the pane's element list and paints them together with the row's own elements. The global
 * time selection calls in through OnSelectionChanged, OnPositionChanged and OnModeChanged, and
 * SetSelectionRange sends changes the other way when told to propagate. The same band feeds
 * painting, where the fill is split around it, and GetCurrentTime, which reads its active grip
 * while no play position is shown. Elements are added and removed through the pane base, which
 * owns them; the pointers returned here are for use, not for keeping alive.
 */
#include "ui/timeline/core/tracks/TrackRow.h"

#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/layout/MarkLines.h"
#include "ui/timeline/core/elements/SelectionBandArea.h"
#include "ui/timeline/core/layout/TimeScale.h"

#include <algorithm>

namespace {

// The source tag of selections set while an element is dragged.
constexpr int kDragSelectionSource = 4;
// How far a trim that lags at its limit extends the clip at each timer tick.
constexpr int kExtendPixels = 10;
// The width of a window edge, the margin kept around thumbnails.
// Mark lines over the time selection, and elsewhere.
constexpr TrackColour kMarkLineInSelection = 0x646464;
constexpr TrackColour kMarkLine = 0xC8C8C8;

} // namespace

TrackRow::TrackRow(TrackListener* listener, TimeScale* timeScale)
    : TrackPaneBase(listener, timeScale, kRowStyle),
      m_playPosition(std::make_unique<PlayPositionElement>(this, timeScale)),
      m_selectionBand(std::make_unique<SelectionRangeElement>(this, timeScale)),
      m_pointer(std::make_unique<PointerMarkerElement>(this, timeScale))
{
    // The global selection is given this row's address, so the destructor has to take it out again
    // before the row is gone.
    g_timeSelection.AddListener(this);
}

TrackRow::~TrackRow()
{
    g_timeSelection.RemoveListener(this);
}

// Invalidates before and after the move, so that both the old place and the new one are painted
// again. The flag is the caller's own, as each standard element has a separate one.
void TrackRow::MoveStandardElement(TrackElement& element, bool* shown, int64_t time)
{
    element.Invalidate();
    *shown = true;
    element.SetStart(time);
    element.Invalidate();
    if (GetListener() != nullptr)
        GetListener()->OnElementMoving(this, &element);
}

void TrackRow::SetPlayPosition(int64_t time)
{
    // Held at the end before the comparison, so that repeated times past the end count as no
    // change. With an end of 5000, 6000 shows the line at 5000 and a following 7000 returns at
    // once.
    time = std::min(time, GetTimeScale()->GetEndTime());
    if (m_playPositionShown && m_playPosition->GetStart() == time)
        return;
    MoveStandardElement(*m_playPosition, &m_playPositionShown, time);
}

bool TrackRow::GetPlayPosition(int64_t* time) const
{
    *time = m_playPosition->GetStart();
    // The time is written even while the line is hidden; the result tells whether it is shown.
    return m_playPositionShown;
}

void TrackRow::HidePlayPosition()
{
    if (!m_playPositionShown)
        return;
    // From here on GetCurrentTime answers with the selection band instead.
    m_playPositionShown = false;
    m_playPosition->Invalidate();
}

void TrackRow::ShowPointerMarker(int64_t time)
{
    if (m_pointerShown && m_pointer->GetStart() == time)
        return;
    MoveStandardElement(*m_pointer, &m_pointerShown, time);
}

void TrackRow::HidePointerMarker()
{
    m_pointerShown = false;
    m_pointer->Invalidate();
    // The listener is told at each call, even if the marker was hidden already.
    if (GetListener() != nullptr)
        GetListener()->OnElementRemoved(this, m_pointer.get());
}

// Moves the band, repaints as little as the change allows and notes which grip moved. From 100 to
// 200, a change to 100 to 300 makes the right grip active, and GetCurrentTime then gives 300 while
// no play position is shown.
void TrackRow::SetSelectionRange(int64_t start, int64_t end, bool propagate)
{
    const int64_t endTime = GetTimeScale()->GetEndTime();
    start = std::min(start, endTime);
    end = std::min(end, endTime);
    SelectionRangeElement& band = *m_selectionBand;
    const int64_t oldStart = band.GetStart();
    const int64_t oldEnd = band.GetEnd();
    // An unchanged range ends here even with propagate set, so neither the global selection nor
    // the listener hears of it. This also stops a notification that comes back with the range just
    // set.
    if (oldStart == start && oldEnd == end)
        return;
    // The old rectangles must be read before the band gets its new range, since they are worked
    // out from it.
    const TrackRect oldLeftGrip = band.GetLeftEdgeRect();
    const TrackRect oldRightGrip = band.GetRightEdgeRect();
    const TrackRect oldRect = band.GetPaintRect();
    band.SetStart(start);
    band.SetEnd(end);
    // Only the strip between the old and the new grip is painted again when one end moved.
    auto invalidateBetween = [&](const TrackRect& before, const TrackRect& after) {
        InvalidateRect({std::min(before.left, after.left) - 1, std::min(before.top, after.top),
                        std::max(before.right, after.right) + 1, std::max(before.bottom, after.bottom)},
                       false);
    };
    if (oldStart == start) {
        band.SetActiveGrip(DragEdge::Right);
        invalidateBetween(oldRightGrip, band.GetRightEdgeRect());
    } else if (oldEnd == end) {
        band.SetActiveGrip(DragEdge::Left);
        invalidateBetween(oldLeftGrip, band.GetLeftEdgeRect());
    } else {
        // When both ends move the left grip counts as active, and the whole old and new bands are
        // repainted.
        band.SetActiveGrip(DragEdge::Left);
        InvalidateRect(oldRect, false);
        InvalidateRect(band.GetPaintRect(), false);
    }
    if (!propagate)
        return;
    // A drag of the band's left edge moves the selection's anchor, which the model keeps first.
    const DragEdge dragged = GetBandDragEdge();
    const int source = dragged != DragEdge::None ? kDragSelectionSource : 0;
    // A left-edge drag of a band from 100 to 300 is passed on as 300, 100; OnSelectionChanged puts
    // the two back in order for the rows.
    if (dragged == DragEdge::Left)
        g_timeSelection.SetSelection(end, start, source);
    else
        g_timeSelection.SetSelection(start, end, source);
    if (GetListener() != nullptr)
        GetListener()->OnElementMoving(this, &band);
}

DragEdge TrackRow::GetBandDragEdge() const
{
    if (!IsDragging())
        return DragEdge::None;
    // Any drag that is not on the left edge counts as one of the right edge, a body drag included;
    // a row kind that needs another answer overrides this.
    return GetDragKind() == HitKind::LeftEdge ? DragEdge::Left : DragEdge::Right;
}

// The range is all that carries over; the active grip and the enabled state are those of the new
// band. The old band is destroyed here, so a reference obtained earlier from GetSelectionBand must
// not be used afterwards.
void TrackRow::ReplaceSelectionBand(std::unique_ptr<SelectionRangeElement> band)
{
    band->SetStart(m_selectionBand->GetStart());
    band->SetEnd(m_selectionBand->GetEnd());
    m_selectionBand = std::move(band);
}

bool TrackRow::GetSelectionRange(int64_t* start, int64_t* end) const
{
    *start = m_selectionBand->GetStart();
    *end = m_selectionBand->GetEnd();
    return true;
}

// With no play position shown, the band's right end counts if its right grip is active, and its
// start in all other cases.
void TrackRow::GetCurrentTime(int64_t* time) const
{
    if (m_playPositionShown)
        *time = m_playPosition->GetStart();
    else
        *time = m_selectionBand->GetActiveGrip() == DragEdge::Right ? m_selectionBand->GetEnd()
                                                                     : m_selectionBand->GetStart();
}

void TrackRow::SetTrackEnabled(bool enabled)
{
    m_trackEnabled = enabled;
    // The pane and the band each hold an enabled state of their own, so both are set before the
    // whole row is repainted.
    SetPaneEnabled(enabled);
    m_selectionBand->SetEnabled(enabled);
    InvalidateAll();
}

template <typename Matches>
void TrackRow::DeleteElementsWhere(Matches matches)
{
    // From the back, so that a removal never moves an unvisited element into the
    // slot just visited.
    for (int i = GetElementCount() - 1; i >= 0; --i) {
        // The count is read again because one removal may take out more than one element, which
        // would leave i past the end.
        if (i < GetElementCount() && matches(*GetElementAt(i)))
            RemoveElement(GetElementAt(i));
    }
}

void TrackRow::DeleteElementsOfItem(int itemId)
{
    DeleteElementsWhere([itemId](const TrackElement& element) { return element.GetItemId() == itemId; });
}

void TrackRow::DeleteElementsOfItemIndex(int linkedIndex)
{
    DeleteElementsWhere(
        [linkedIndex](const TrackElement& element) { return element.GetLinkedItemId() == linkedIndex; });
}

// Adds to what the vector already holds, without sorting or dropping equal times; a point element
// adds the same time twice.
void TrackRow::CollectElementTimes(std::vector<int64_t>* times) const
{
    const int count = GetElementCount();
    for (int i = 0; i < count; ++i) {
        int64_t start = 0;
        int64_t end = 0;
        GetElementAt(i)->GetRange(&start, &end);
        times->push_back(start);
        times->push_back(end);
    }
}

int64_t TrackRow::GetLastElementEnd() const
{
    // The dragged element is out of the list during a drag, so the last entry need not be the
    // row's last element. An empty row gives 0.
    if (IsDragging())
        return GetContentEnd();
    return GetElementCount() > 0 ? GetElementAt(GetElementCount() - 1)->GetEnd() : 0;
}

void TrackRow::OnThumbnailMeasured(int width, int height)
{
    // Rows of other streams ignore the size, so theirs stays 0 by 0.
    if (m_track.GetStream() != StreamMainVideo && m_track.GetStream() != StreamSecondVideo)
        return;
    m_thumbnailWidth = width;
    m_thumbnailHeight = height;
}

// Works on the element being dragged, and then only if it is one of the two clip kinds; that test
// is what permits the cast to ItemElement.
void TrackRow::AutoExtendDraggedClip()
{
    TrackElement* dragged = GetDraggedElement();
    if (dragged == nullptr ||
        !(dragged->ElementIsKindOf(TypeIdItemClip) || dragged->ElementIsKindOf(TypeIdNamedClip)))
        return;
    auto* clip = static_cast<ItemElement*>(dragged);
    // At 1,000 units per pixel each call asks for 10,000 units. A result of 0 means the clip
    // gained nothing, so there is nobody to tell and nothing to push.
    if (clip->ExtendIntoHead(GetTimeScale()->GetUnitsPerPixel() * kExtendPixels) == 0)
        return;
    if (GetListener() != nullptr)
        GetListener()->OnElementMoving(this, clip);
    // The clip's end may now reach into the next element. As a drag is running, the pushed
    // elements enter their drag state and a cancel can put them back.
    PushOverlappingElements(clip);
    InvalidateMovedElements();
}

TrackElement* TrackRow::AddElementAtItemTimes(std::unique_ptr<TrackElement> element, const ItemHandle& item)
{
    int64_t start = 0;
    int64_t end = 0;
    item.GetTimes(&start, &end);
    // The pointer is taken before ownership moves to the pane. If the pane refuses the element the
    // result is null and the row isn't repainted.
    TrackElement* added = element.get();
    if (!AddElement(std::move(element), start, end))
        return nullptr;
    InvalidateAll();
    return added;
}

TrackElement* TrackRow::AddPointElement(std::unique_ptr<TrackElement> element, int64_t time)
{
    TrackElement* added = element.get();
    // Start and end are the same time, so the element has no length.
    if (!AddElement(std::move(element), time, time))
        return nullptr;
    InvalidateAll();
    return added;
}

void TrackRow::DrawRowBackground(ElementPainter& painter, const TrackRect& updateBox)
{
    FillElementArea(painter, GetPaneRect(), true, 0);
    DrawCaptionText(painter, GetPaneRect(), updateBox);
}

// Fills the parts beside the band through the base class and draws the band itself, clipped, where
// it crosses rect; useBackground and colour have no effect there. Mark lines come last so that
// they lie over both.
void TrackRow::FillElementArea(ElementPainter& painter, const TrackRect& rect, bool useBackground,
                               TrackColour colour)
{
    const SelectionBandArea split = SplitAtSelectionBand(rect, m_selectionBand->GetRect());
    for (const TrackRect& part : split.outside)
        TrackPaneBase::FillElementArea(painter, part, useBackground, colour);
    if (!split.inside.IsEmpty()) {
        // The band's own edge lines stand on its right column too.
        painter.PushClip({split.inside.left, split.inside.top, split.inside.right + 1, split.inside.bottom});
        m_selectionBand->Draw(painter);
        painter.PopClip();
    }
    DrawMarkLines(painter, rect);
}

void TrackRow::DrawMarkLines(ElementPainter& painter, const TrackRect& rect)
{
    const TimelineModel* model = m_track.GetModel();
    if (model == nullptr || GetListener() == nullptr)
        return;
    int thumbnailWidth = 0;
    int thumbnailHeight = 0;
    GetListener()->GetThumbnailSize(&thumbnailWidth, &thumbnailHeight);
    // Without a thumbnail width there is no spacing to thin the marks by, so no lines are drawn.
    if (thumbnailWidth <= 0)
        return;
    std::vector<MarkLineRecord> records;
    for (const TimelineModel::MarkPosition& mark : model->GetMarkPositions())
        records.push_back({mark.timelineTime, 0, mark.ownerId});
    const int64_t unitsPerPixel = GetTimeScale()->GetUnitsPerPixel();
    // Marks are thinned in time units, so the pixel width is converted. A thumbnail width of 96,
    // an edge of 2 and 1,000 units per pixel give a spacing of 100,000.
    const int64_t minSpacing = (thumbnailWidth + 2 * kSystemEdge) * unitsPerPixel;
    const TrackRect band = m_selectionBand->GetRect();
    for (const int64_t time : ThinMarkLines(records, minSpacing, 2 * kSystemEdge * unitsPerPixel, unitsPerPixel)) {
        const int x = GetTimeScale()->TimeToX(time);
        // The right side is exclusive, so two areas that meet at a column don't both draw its
        // line.
        if (x < rect.left || x >= rect.right)
            continue;
        const TrackColour colour = band.Contains({x, rect.top + 1}) ? kMarkLineInSelection : kMarkLine;
        painter.DottedLine({x, rect.top}, {x, rect.bottom - 1}, colour);
    }
}

void TrackRow::DrawRow(ElementPainter& painter, const TrackRect& updateBox)
{
    DrawRowBackground(painter, updateBox);
    m_selectionBand->Draw(painter);
    DrawElements(painter, updateBox);
    // Painted a second time so that neighbours drawn later in DrawElements don't cover it; the
    // dragged element is left out of this pass.
    if (TrackElement* selected = GetSelectedElement(); selected != nullptr && selected != GetDraggedElement())
        selected->Draw(painter);
    if (m_pointerShown)
        m_pointer->Draw(painter);
    if (m_playPositionShown)
        m_playPosition->Draw(painter);
}

// The two times can arrive in reverse order, as after a drag of the left edge, while the band
// needs the smaller one first.
void TrackRow::OnSelectionChanged(int64_t start, int64_t end, int)
{
    // Not sent back to the global selection, which would echo it.
    SetSelectionRange(std::min(start, end), std::max(start, end), false);
}

void TrackRow::OnModeChanged(int mode)
{
    // Other modes leave the line as it is; it moves or reappears with the next OnPositionChanged.
    if (mode == TimeSelectionModel::ModeStopped)
        HidePlayPosition();
}
