// Pointer input of the time ruler: a press sets or extends the selection, a drag
// moves one end of it (scrolling the view while the pointer is past an edge), and
// hovering shows the pointer line and the readout.
#include "ui/timeline/TimeRulerWnd.h"

#include "ui/timeline/core/elements/RulerHandlesElement.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/TimelineHints.h"

#include <algorithm>

int64_t TimeRulerWnd::SnappedTimeAt(int x)
{
    // A position left of the view counts as x 0. The listener, when there is one, then has the
    // last word on the time.
    const int64_t time = GetTimeScale()->XToTime(std::max(x, 0));
    int markIndex = -1;
    return GetListener() != nullptr ? GetListener()->SnapTime(time, &markIndex) : time;
}

void TimeRulerWnd::FollowPointer(int64_t time)
{
    // Past the fixed end the grips swap: the dragged one is the start from then on.
    m_dragsEnd = time >= m_fixedEdge;
    // Ordering the two times keeps the range valid: with the fixed edge at 3000 and the pointer at
    // 1000 the selection is 1000 to 3000 and the left grip is active. Equal times count as
    // dragging the end.
    SetSelectionRange(std::min(time, m_fixedEdge), std::max(time, m_fixedEdge), true);
    Band().SetActiveGrip(m_dragsEnd ? DragEdge::Right : DragEdge::Left);
}

void TimeRulerWnd::OnRulerLeftDown(wxMouseEvent& event)
{
    const TrackPoint point{event.GetX(), event.GetY()};
    if (IsActive() && !OnMouseButton(point, true, false, true))
        return;
    g_showTimelineHints = false;
    if (IsPointerShown())
        HidePointerMarker();
    if (GetListener() != nullptr)
        GetListener()->OnRulerPressed();
    RulerHandlesElement& band = Band();
    // With range selection off no grip is looked for and Shift has no effect, so each press
    // reaches the last branch and sets a single point.
    const DragEdge grip = m_rangeSelection ? band.GripAt(point) : DragEdge::None;
    const int64_t time = SnappedTimeAt(point.x);
    if (grip != DragEdge::None && !event.ShiftDown()) {
        // A handle drags its own end; the other stays.
        m_dragsEnd = grip == DragEdge::Right;
        // The selection stays as it is until the pointer moves. For a band from 1000 to 5000 held
        // at its right, 1000 becomes the edge that FollowPointer measures against.
        m_fixedEdge = m_dragsEnd ? band.GetStart() : band.GetEnd();
        band.SetActiveGrip(grip);
    } else if (event.ShiftDown() && m_rangeSelection) {
        // Shift extends the selection from the end that was not moved last.
        m_fixedEdge = band.GetActiveGrip() == DragEdge::Right ? band.GetStart() : band.GetEnd();
        FollowPointer(time);
    } else {
        m_fixedEdge = time;
        m_dragsEnd = true;
        SetSelectionRange(time, time, true);
        band.SetActiveGrip(DragEdge::Right);
    }
    // From here the band is dragged: what it tells the global selection is tagged so.
    m_dragging = true;
    band.SetHighlightEdge(m_dragsEnd ? DragEdge::Right : DragEdge::Left);
    m_lastPoint = event.GetPosition();
    ShowReadout(true);
    // m_dragging is already set, so the text comes from the held end and the x given here only
    // places the box.
    UpdateReadout(GetTimeScale()->TimeToX(m_dragsEnd ? band.GetEnd() : band.GetStart()), true);
    band.Invalidate();
    SetFocus();
    if (!HasCapture())
        CaptureMouse();
    SetCursor(wxCursor(wxCURSOR_SIZEWE));
}

DragEdge TimeRulerWnd::GetBandDragEdge() const
{
    if (!m_dragging || !m_rangeSelection)
        return DragEdge::None;
    return m_dragsEnd ? DragEdge::Right : DragEdge::Left;
}

void TimeRulerWnd::OnRulerMotion(wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    if (m_dragging && !event.LeftIsDown()) {
        // The release went elsewhere: the drag ends here.
        m_dragging = false;
        EndRulerDrag();
        HidePointerAndReadout();
        return;
    }
    if (m_dragging) {
        if (m_rangeSelection)
            FollowPointer(SnappedTimeAt(point.x));
        // A pointer resting outside sends no motion events, so the timer carries the drag on. It
        // is started only when idle, as restarting it on each move would keep putting off its 100
        // ms tick.
        const bool outside = point.x < 0 || point.x > wxWindow::GetClientSize().x;
        if (outside && !m_autoScrollTimer.IsRunning())
            m_autoScrollTimer.Start(100);
        else if (!outside)
            m_autoScrollTimer.Stop();
        ShowReadout(true);
        int64_t start = 0;
        int64_t end = 0;
        GetSelectionRange(&start, &end);
        // The box goes no further right than the x of the scale's end time; with range selection
        // off it stays at the selected point.
        const int readoutX = m_rangeSelection
                                 ? std::min(point.x, GetTimeScale()->TimeToX(GetTimeScale()->GetEndTime()))
                                 : GetTimeScale()->TimeToX(start);
        if (point != m_lastPoint)
            UpdateReadout(readoutX, true);
        m_lastPoint = point;
        return;
    }
    m_lastPoint = point;
    ShowPointerMarker(GetTimeScale()->XToTime(std::max(point.x, 0)));
    const DragEdge hot = m_rangeSelection ? Band().GripAt({point.x, point.y}) : DragEdge::None;
    Band().SetHighlightEdge(hot);
    SetCursor(wxCursor(hot != DragEdge::None ? wxCURSOR_SIZEWE : wxCURSOR_ARROW));
    ShowReadout(point.x >= 0);
    if (point.x >= 0)
        UpdateReadout(point.x, true);
}

void TimeRulerWnd::OnRulerLeftUp(wxMouseEvent& event)
{
    if (m_dragging) {
        // The flag is cleared before EndRulerDrag releases the mouse, so a capture or focus event
        // arriving from that finds no drag to end a second time.
        m_dragging = false;
        EndRulerDrag();
        UpdateReadout(event.GetX(), true);
    }
    if (IsActive())
        OnMouseButton({event.GetX(), event.GetY()}, true, false, false);
}

void TimeRulerWnd::EndRulerDrag()
{
    RulerHandlesElement& band = Band();
    // The highlight stays if the pointer was last seen over a grip, just as it would when hovering
    // there.
    if (band.GripAt({m_lastPoint.x, m_lastPoint.y}) == DragEdge::None)
        band.SetHighlightEdge(DragEdge::None);
    band.Invalidate();
    // A drag can also end because the capture was taken away, and ReleaseMouse must not be called
    // then.
    if (HasCapture())
        ReleaseMouse();
    m_autoScrollTimer.Stop();
}

void TimeRulerWnd::OnRulerLeave(wxMouseEvent& event)
{
    // Leaving during a drag changes nothing, since the mouse is captured and the drag goes on
    // outside the window.
    if (!m_dragging) {
        HidePointerAndReadout();
        Band().SetHighlightEdge(DragEdge::None);
    }
    event.Skip();
}

void TimeRulerWnd::OnRulerKillFocus(wxFocusEvent& event)
{
    if (m_dragging) {
        m_dragging = false;
        EndRulerDrag();
    }
    event.Skip();
}

void TimeRulerWnd::OnRulerCaptureLost(wxMouseCaptureLostEvent&)
{
    if (m_dragging) {
        m_dragging = false;
        EndRulerDrag();
    }
}

void TimeRulerWnd::OnAutoScrollTimer(wxTimerEvent&)
{
    if (!m_dragging) {
        m_autoScrollTimer.Stop();
        return;
    }
    const int width = wxWindow::GetClientSize().x;
    if (GetListener() != nullptr) {
        if (m_lastPoint.x > width)
            GetListener()->OnAutoScrollRight();
        else if (m_lastPoint.x < 0)
            GetListener()->OnAutoScrollLeft();
    }
    // The view is scrolled first, so the same edge x can now stand for a time further on and the
    // held end moves with the view. Clamping keeps the time within the visible width: at a width
    // of 600, a pointer at 750 is taken as 600.
    if (m_rangeSelection)
        FollowPointer(SnappedTimeAt(std::clamp(m_lastPoint.x, 0, width)));
    UpdateReadout(std::clamp(m_lastPoint.x, 0, width), true);
}
