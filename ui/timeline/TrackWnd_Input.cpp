// Pointer and key input of a track row: clicks offered to the owner, drags with their
// threshold and edge timers, the cursor over edges, and the Delete key.
#include "ui/timeline/TrackWnd.h"

#include "resources/StringTable.h"
#include "ui/timeline/SharedTooltip.h"
#include "ui/timeline/TrackPointOf.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <cstdlib>

#include <wx/settings.h>
#include <wx/utils.h>

namespace {

// The kinds whose press starts an edit the owner records for undo.
bool IsClipKind(const TrackElement& element)
{
    return element.ElementIsKindOf(TypeIdThumbnailClip) || element.ElementIsKindOf(TypeIdCategoryClip) ||
           element.ElementIsKindOf(TypeIdObject);
}

} // namespace

// Returns true, meaning the row goes on, when there is no sink or the kind reports nothing for
// this click. Only a click that was really reported can be stopped by the owner.
bool TrackWnd::OnMouseButton(TrackPoint point, bool isLeft, bool isDoubleClick, bool isDown)
{
    if (m_sink == nullptr)
        return true;
    int index = -1;
    // The hit may be null. ClickReport and ReportKind are called with it all the same, so
    // overrides must cope with a click on no element.
    const TrackElement* hit = HitTestElement(point, &index, ReportsDraggedElement());
    const std::optional<Report> report = ClickReport(hit, isLeft, isDoubleClick, isDown);
    if (!report)
        return true;
    return m_sink->OnTrackMouseButton(ReportKind(hit), report->itemId, report->extra, isLeft, isDoubleClick, isDown);
}

void TrackWnd::RequestContextMenu(TrackPoint screenPoint)
{
    if (m_sink == nullptr)
        return;
    // The client point serves the hit test only; the sink receives the screen point unchanged.
    const wxPoint client = wxWindow::ScreenToClient(wxPoint(screenPoint.x, screenPoint.y));
    int index = -1;
    // The hit goes to both ReportKind and MenuReport, but the default MenuReport ignores it and
    // names the selection, so a request over an empty place still reports the selected item.
    const TrackElement* hit = HitTestElement({client.x, client.y}, &index, ReportsDraggedElement());
    if (const std::optional<Report> report = MenuReport(hit))
        m_sink->OnTrackContextMenu(ReportKind(hit), report->itemId, report->extra, screenPoint.x, screenPoint.y);
}

std::optional<TrackWnd::Report> TrackWnd::ClickReport(const TrackElement* hit, bool, bool, bool) const
{
    return Report{hit != nullptr ? hit->GetItemId() : -1, 0};
}

std::optional<TrackWnd::Report> TrackWnd::MenuReport(const TrackElement*) const
{
    const TrackElement* selected = GetSelectedElement();
    return Report{selected != nullptr ? selected->GetItemId() : -1, 0};
}

void TrackWnd::OnLeftDown(wxMouseEvent& event)
{
    const TrackPoint point = TrackPointOf(event);
    // The owner is asked before anything changes, so a refused press opens no edit and leaves the
    // drag state and tip as they were. An inactive row skips the question but still handles the
    // press.
    if (IsActive() && !OnMouseButton(point, true, false, true))
        return;
    int index = -1;
    // Tested again after the owner's handler, which may have changed the row, and this time
    // without the element being dragged.
    TrackElement* hit = HitTestElement(point, &index, false);
    // The edit is opened before the row sees the press, so that what the press and the following
    // drag change falls inside it.
    if (hit != nullptr && IsClipKind(*hit) && GetListener() != nullptr)
        GetListener()->BeginEdit(LoadResourceString(kStringClipEdit));
    // Each press has to pass the drag threshold in OnMotion afresh.
    m_dragStarted = false;
    m_lastPoint = point;
    SharedTooltip::Hide(m_tipElement);
    m_tipElement = nullptr;
    TrackPaneBase::OnLButtonDown(point, event.ShiftDown());
    // Selected after the row's own press handling, so that this selection has the last word.
    if (hit != nullptr && hit->ElementIsKindOf(TypeIdTransition))
        SelectElement(hit, true);
}

void TrackWnd::OnLeftUp(wxMouseEvent& event)
{
    const TrackPoint point = TrackPointOf(event);
    if (IsActive() && !OnMouseButton(point, true, false, false))
        return;
    // Both timers stop before the row finishes the drag, so no tick can step it while that
    // handling runs.
    m_edgeTimer.Stop();
    m_trimTimer.Stop();
    m_edgeScroll = false;
    TrackPaneBase::OnLButtonUp(point);
}

// The second press comes here and not to OnLeftDown, so it opens no edit and starts no drag.
void TrackWnd::OnLeftDoubleClick(wxMouseEvent& event)
{
    if (IsActive() && !OnMouseButton(TrackPointOf(event), true, true, true))
        return;
    event.Skip();
}

void TrackWnd::OnRightDown(wxMouseEvent& event)
{
    // The menu that follows takes the place of the element's tip.
    SharedTooltip::Hide(m_tipElement);
    m_tipElement = nullptr;
    if (IsActive() && !OnMouseButton(TrackPointOf(event), false, false, true))
        return;
    event.Skip();
}

void TrackWnd::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint screen = event.GetPosition();
    if (screen == wxDefaultPosition) {
        // From the keyboard: the selected element's corner, or the client origin.
        wxPoint corner(0, 0);
        if (const TrackElement* selected = GetSelectedElement()) {
            const TrackRect rect = selected->GetRect();
            const wxSize client = wxWindow::GetClientSize();
            // An element scrolled partly out would put the menu outside the row: a left of -40
            // becomes 0, and 500 in a client 300 wide becomes 300.
            corner = {std::clamp(rect.left, 0, client.x), std::clamp(rect.top, 0, client.y)};
        }
        screen = wxWindow::ClientToScreen(corner);
    }
    if (IsActive())
        RequestContextMenu({screen.x, screen.y});
}

void TrackWnd::OnMotion(wxMouseEvent& event)
{
    const TrackPoint point = TrackPointOf(event);
    // Stored before any return, as both timers step the drag from this point while the mouse
    // rests.
    m_lastPoint = point;
    SetShiftDown(event.ShiftDown());
    if (!IsDragging()) {
        if (IsActive())
            OnPointerMove(point);
        UpdateCursor(point);
        UpdateTooltip(point);
        return;
    }
    // Small moves after the press do not start a drag.
    if (!m_dragStarted && !event.ShiftDown()) {
        // With a metric of 4, moves of up to 4 pixels on both axes are ignored and 5 on either
        // starts the drag. Once m_dragStarted is set the test is skipped, so coming back near the
        // press point does not halt the drag. Shift starts it at once.
        const TrackPoint press = GetPressPoint();
        if (std::abs(point.x - press.x) <= wxSystemSettings::GetMetric(wxSYS_DRAG_X, this) &&
            std::abs(point.y - press.y) <= wxSystemSettings::GetMetric(wxSYS_DRAG_Y, this))
            return;
    }
    m_dragStarted = true;
    // At scroll offset 0 there is nothing to the left to scroll to, so the move is handled as a
    // plain step.
    const bool pastLeft = point.x < 0 && GetTimeScale()->GetScrollOffset() > 0;
    // Measured without the grab offset: with a width of 800 and a grab of 30, a pointer at 830
    // still steps directly and 831 hands over to the timer.
    const bool pastRight = point.x - GetGrabOffset() > wxWindow::GetClientSize().x;
    if (pastLeft || pastRight) {
        // Started only on passing the edge; a restart on each move would keep delaying the tick.
        // Until the pointer returns, OnEdgeTimer makes the steps from m_lastPoint.
        if (!m_edgeScroll) {
            m_edgeScrollStopped = false;
            m_edgeTimer.Start(100);
        }
        m_edgeScroll = true;
        return;
    }
    // The timer is not stopped here; its next tick sees the flag and stops itself.
    m_edgeScroll = false;
    DragStep(point, GetDragKind(), GetGrabOffset(), event.ShiftDown());
}

void TrackWnd::OnEdgeTimer(wxTimerEvent&)
{
    if (!m_edgeScroll || !IsDragging()) {
        m_edgeTimer.Stop();
        return;
    }
    const int width = wxWindow::GetClientSize().x;
    const int grab = GetGrabOffset();
    if (m_lastPoint.x > width) {
        // The timer runs on, so a pointer that goes over to the left edge is still served.
        if (m_edgeScrollStopped)
            return;
        const TrackElement* element = GetDraggedElement();
        // Copied before the step, to tell afterwards whether it moved the element.
        const int64_t start = element->GetStart();
        const int64_t end = element->GetEnd();
        if (GetListener() != nullptr)
            GetListener()->OnAutoScrollRight();
        // The step is made as if the pointer stood just at the edge, 830 for a width of 800 and a
        // grab of 30, so the distance beyond it does not matter. It follows the scroll request, so
        // it is measured against the new scroll position.
        DragStep({width + grab, m_lastPoint.y}, GetDragKind(), grab, false);
        // A step that no longer moves the element ends the right steps of this scroll.
        m_edgeScrollStopped = GetDraggedElement() == nullptr ||
                              (GetDraggedElement()->GetStart() == start && GetDraggedElement()->GetEnd() == end);
    } else if (m_lastPoint.x < 0) {
        if (GetListener() != nullptr)
            GetListener()->OnAutoScrollLeft();
        // The mirror of the right step: a pointer at the grab offset puts the grabbed place at 0.
        DragStep({grab, m_lastPoint.y}, GetDragKind(), grab, false);
    } else {
        m_edgeScroll = false;
        m_edgeTimer.Stop();
    }
}

// Keeps a trim going while the pointer rests: each tick repeats the step at the last point, and
// extends the clip only if the trim still lags after it.
void TrackWnd::OnTrimTimer(wxTimerEvent&)
{
    if (!IsTrimLagging() || !IsDragging()) {
        m_trimTimer.Stop();
        return;
    }
    DragStep(m_lastPoint, GetDragKind(), GetGrabOffset(), false);
    if (IsTrimLagging())
        AutoExtendDraggedClip();
}

void TrackWnd::UpdateCursor(TrackPoint point)
{
    int index = -1;
    const TrackElement* element = HitTestElement(point, &index, false);
    wxStockCursor cursor = wxCURSOR_ARROW;
    // Asked first, so an entry element shows the hand even where a hit on its edge would give the
    // sizing cursor.
    if (element != nullptr && IsEntryElement(*element)) {
        cursor = wxCURSOR_HAND;
    } else if (element != nullptr) {
        const HitKind kind = GetHitKind(element, point, IsShiftDown());
        if (kind == HitKind::LeftEdge || kind == HitKind::RightEdge)
            cursor = wxCURSOR_SIZEWE;
        else if (kind == HitKind::Body)
            cursor = wxCURSOR_SIZING;
    }
    SetCursor(wxCursor(cursor));
}

void TrackWnd::UpdateTooltip(TrackPoint point)
{
    const TrackElement* hover = GetHoverElement();
    // The text is fetched only when the hovered element changes; on the same element the tip
    // merely moves along.
    if (hover != m_tipElement) {
        SharedTooltip::Hide(m_tipElement);
        m_tipElement = hover;
        if (hover != nullptr)
            SharedTooltip::Show(hover->GetTooltipText(), hover);
    }
    if (hover != nullptr)
        SharedTooltip::MoveTo(TooltipAnchor{}, wxWindow::ClientToScreen(wxPoint(point.x, point.y)));
}

void TrackWnd::OnLeave(wxMouseEvent& event)
{
    SharedTooltip::Hide(m_tipElement);
    m_tipElement = nullptr;
    OnMouseLeave();
    event.Skip();
}

void TrackWnd::OnWheel(wxMouseEvent& event)
{
    // The container scrolls or zooms; the event goes up to the first window that takes it.
    for (wxWindow* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) {
        if (parent->GetEventHandler()->SafelyProcessEvent(event))
            return;
    }
}

void TrackWnd::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Losing the capture ends the drag, while losing the focus cancels it in OnKillFocus. The
    // timers stop too, as no button release will arrive to do it.
    EndDrag();
    m_edgeTimer.Stop();
    m_trimTimer.Stop();
}

void TrackWnd::OnSetFocus(wxFocusEvent& event)
{
    // PaintRow frames the selected element only while the row has the focus, so the frame must be
    // redrawn both when the focus comes and when it goes.
    if (TrackElement* selected = GetSelectedElement())
        selected->InvalidateFocusFrame();
    event.Skip();
}

void TrackWnd::OnKillFocus(wxFocusEvent& event)
{
    if (IsDragging())
        CancelDrag();
    if (TrackElement* selected = GetSelectedElement())
        selected->InvalidateFocusFrame();
    event.Skip();
}

void TrackWnd::OnKeyDown(wxKeyEvent& event)
{
    // Without a selection the key is skipped and stays free for others.
    if (event.GetKeyCode() == WXK_DELETE && GetSelectedElement() != nullptr) {
        // A question asked during the removal may let a second key press through.
        if (m_busy)
            return;
        m_busy = true;
        DeleteSelectedByKey();
        m_busy = false;
        // Taken here: the window's Delete shortcut must not act a second time.
        return;
    }
    event.Skip();
}

bool TrackWnd::RemoveElementInEdit(TrackElement* element, const wxString& description)
{
    // All refusals come before BeginEdit, so none of them leaves an edit open. m_busy is shared
    // with OnKeyDown, so this also refuses while a removal by key is running.
    if (element == nullptr || m_busy || !element->CanDelete())
        return false;
    if (GetListener() != nullptr)
        GetListener()->BeginEdit(description);
    m_busy = true;
    const bool removed = RemoveElement(element);
    if (removed && GetListener() != nullptr)
        GetListener()->EndEdit();
    // Cleared only after EndEdit, so a removal asked for from within the listener's call is
    // refused too.
    m_busy = false;
    return removed;
}
