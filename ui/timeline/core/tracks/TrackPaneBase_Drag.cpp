// Pointer handling of a track pane: the press that picks an element and a drag kind,
// the drag steps (trim, slide, Shift-ripple, hand-over), and the end of a drag.
#include "ui/timeline/core/tracks/TrackPaneBase.h"

#include "model/TimeValues.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/toolkit/core/InactivityTimerManager.h"

#include <algorithm>

namespace {

// Pixels between a pointer and the left edge being trimmed beyond which the trim
// keeps going on its own timer.
constexpr int kTrimLagPixels = 10;
// A body grab this close to the element's left side snaps to it.
constexpr int kGrabSnapPixels = 5;
// The room a dropped element takes before the element it lands on, at least.
constexpr int64_t kMinimumDropRoom = 200'000;

} // namespace

// Turns a press into a selection and, where GetHitKind finds an edge or the body, into a drag. The
// grabbed element leaves m_elements and is owned by m_draggedElement until EndDrag, CancelDrag or
// HandOverDrag passes it on, so loops over m_elements during a drag don't meet it. A press on
// empty track deselects and starts no drag.
void TrackPaneBase::OnLButtonDown(TrackPoint point, bool shiftDown)
{
    m_shiftDown = shiftDown;
    if (!m_active) {
        if (m_window != nullptr)
            m_window->Beep();
        // An inactive pane gives up here, before the focus, the press point or the element order
        // is touched.
        GetInactivityTimers().SuspendAll();
        return;
    }
    m_press = point;
    SetFocused(true);
    // The sort must come before the hit test: index is used below to find the ripple anchor and to
    // remove the element, and a later sort would make it point at another one.
    SortElementsByStart();
    int index = -1;
    TrackElement* hit = HitTestElement(point, &index, false);
    m_rippleAnchor = -1;
    // The anchor is the nearest element before the hit that is not of the TypeIdRippleSkip kind.
    // It lies below index, so taking the hit out of the list leaves its position valid. Without a
    // hit element index stays -1 and the loop doesn't run.
    for (int i = index - 1; i >= 0; --i) {
        if (!m_elements[static_cast<size_t>(i)]->ElementIsKindOf(TypeIdRippleSkip)) {
            m_rippleAnchor = i;
            break;
        }
    }
    if (m_hoverElement != nullptr)
        m_hoverElement->OnLButtonDown(point);
    if (hit == nullptr) {
        DeselectAll();
        return;
    }

    m_dragKind = GetHitKind(hit, point, shiftDown);
    if (m_dragKind != HitKind::None) {
        // Taken while the grabbed element is still in the list, so its own end can count towards
        // the content end.
        m_savedContentEnd = GetContentEnd();
        hit->BeginDrag();
        m_draggedElement = RemoveElementAt(index);
        SelectElement(hit, true);
        m_capturing = true;
        if (m_window != nullptr)
            m_window->SetPointerCapture(true);
    } else if (hit->GetWidthPixels() == 0 && hit->IsSelectable()) {
        // An element that takes up no pixels offers nothing to drag here, but a click on it still
        // selects it.
        SelectElement(hit, true);
    }

    switch (m_dragKind) {
    case HitKind::LeftEdge:
        // The offset keeps the edge at its distance from the pointer. Grabbed at x 103 with the
        // edge at 100 it is 3, and a pointer at 150 then puts the edge at 147 instead of making it
        // jump.
        m_grabOffset = point.x - m_timeScale->TimeToX(hit->GetStart());
        hit->SetDragEdge(DragEdge::Left);
        break;
    case HitKind::RightEdge:
        m_grabOffset = point.x - m_timeScale->TimeToX(hit->GetEnd());
        hit->SetDragEdge(DragEdge::Right);
        break;
    case HitKind::Body:
        m_grabOffset = point.x - hit->GetLeftX();
        // The left limit is set for a Shift press on the body and no other; otherwise m_rippleMinX
        // stays 0 and DragStep holds x at the pane's left side.
        if (shiftDown)
            m_rippleMinX = GetRippleMinX();
        // A grab 4 pixels into the element gives offset 0, so its left side goes to the pointer
        // itself. The time scale's pixel limit can widen this zone beyond the 5 pixels.
        if (m_grabOffset <= kGrabSnapPixels || m_grabOffset <= m_timeScale->GetPixelLimit())
            m_grabOffset = 0;
        break;
    case HitKind::None: break;
    }
}

void TrackPaneBase::OnLButtonUp(TrackPoint point)
{
    if (m_hoverElement != nullptr)
        m_hoverElement->OnLButtonUp(point);
    // EndDrag needs the dragged element, the capture flag and the moved followers as the last step
    // left them; the press state is cleared after it.
    if (m_draggedElement != nullptr)
        EndDrag();
    InvalidateMovedElements();
    ClearPressState();
}

// Resets what belongs to one press. The dragged element, the capture and m_grabOffset are not
// touched, so callers that end a drag deal with those themselves.
void TrackPaneBase::ClearPressState()
{
    m_dragKind = HitKind::None;
    m_press = {};
    // These two flags decide whether a body drag slides or ripples; clearing them lets the next
    // press choose again.
    m_rippleDone = false;
    m_slideDone = false;
    m_rippleMinX = 0;
    m_rippleAnchor = -1;
}

void TrackPaneBase::OnPointerMove(TrackPoint point)
{
    // During a drag the hover stays with the element it had, and the moves go through DragStep.
    if (!m_active || IsDragging())
        return;
    int index = -1;
    TrackElement* hover = HitTestElement(point, &index, false);
    // Hover calls and repaints happen on a change of element; the edge highlight further down is
    // worked out again at each move, since the pointer can pass from body to edge within one
    // element.
    if (hover != m_hoverElement) {
        if (m_hoverElement != nullptr) {
            m_hoverElement->SetHover(false);
            m_hoverElement->OnMouseLeave();
            m_hoverElement->Invalidate();
        }
        m_hoverElement = hover;
        if (hover != nullptr) {
            hover->SetHover(true);
            hover->Invalidate();
        }
    }
    if (hover == nullptr)
        return;
    // Shift is taken as it was at the last press, because a move brings no key state of its own.
    switch (GetHitKind(hover, point, m_shiftDown)) {
    case HitKind::LeftEdge: hover->SetHighlightEdge(DragEdge::Left); break;
    case HitKind::RightEdge: hover->SetHighlightEdge(DragEdge::Right); break;
    default: hover->SetHighlightEdge(DragEdge::None); break;
    }
}

void TrackPaneBase::OnMouseLeave()
{
    if (m_hoverElement == nullptr)
        return;
    m_hoverElement->SetHover(false);
    m_hoverElement->OnMouseLeave();
    m_hoverElement->Invalidate();
    m_hoverElement = nullptr;
}

// Carries a drag one pointer move further and returns the pane that now holds the element. After a
// hand-over that is the target pane, and the caller must send the following steps there: this pane
// has no dragged element left and would return at once.
TrackPaneBase* TrackPaneBase::DragStep(TrackPoint point, HitKind kind, int grabOffset, bool shiftDown)
{
    TrackElement* element = m_draggedElement.get();
    if (element == nullptr)
        return this;
    // The lower limit is applied last and so wins over the pane width. With width 800, offset 20
    // and limit 0, a pointer at 900 gives 800 and one at 10 gives 0.
    const int x = std::max(std::min(point.x - grabOffset, m_clientWidth), m_rippleMinX);

    if (m_dragKind == HitKind::Body && !shiftDown && m_listener != nullptr && m_window != nullptr) {
        const TrackPoint screen = m_window->ClientToScreen(point);
        TrackPaneBase* target = nullptr;
        // The drag changes pane when the listener returns false and names a pane other than this
        // one. A Shift drag isn't offered to other panes, since its ripple concerns the followers
        // in this one.
        if (!m_listener->FindDropTarget(this, &target, element, screen.x - grabOffset, screen.y) &&
            target != nullptr && target != this)
            return HandOverDrag(target, {screen.x - grabOffset, screen.y}, kind, grabOffset, shiftDown);
    }

    if (kind == HitKind::LeftEdge || kind == HitKind::RightEdge)
        TrimStep(element, x, kind, grabOffset);
    else if (kind == HitKind::Body && m_dragKind == HitKind::Body)
        BodyStep(element, x, point.x, grabOffset, shiftDown);
    if (m_listener != nullptr)
        m_listener->OnElementMoving(this, element);

    // The content grows with an element dragged past the end.
    int64_t end = element->GetEnd();
    // The dragged element is not in m_elements, so its end is the starting value and the others
    // are compared with it.
    for (const auto& other : m_elements)
        end = std::max(end, other->GetEnd());
    if (end > m_timeScale->GetEndTime()) {
        m_savedContentEnd = end;
        if (m_listener != nullptr)
            m_listener->OnContentEndChanged(this, end);
    }
    return this;
}

// Moves one edge to x while keeping the opposite edge, a minimum width on screen and at least a
// frame of the range saved at the press. The left edge is held by the preceding element's end,
// while the right edge pushes later elements along.
void TrackPaneBase::TrimStep(TrackElement* element, int x, HitKind kind, int grabOffset)
{
    const int64_t frame = FrameLengthUnits(g_currentFrameRate);
    const int64_t minimumLength = element->GetMinEdgeWidth() * m_timeScale->GetUnitsPerPixel();
    const TrackRect rect = element->GetRect();
    if (kind == HitKind::LeftEdge) {
        int64_t start = LimitStartToPrecedingEnd(element, std::max(x, -grabOffset));
        // A start that falls on the same pixel column changes nothing, which spares the listener a
        // call. The lag test below still has to run, as the pointer may have moved on while the
        // edge is stuck.
        if (m_timeScale->TimeToX(start) != rect.left) {
            const int64_t end = element->GetEnd();
            // With an end of 5000 and a minimum length of 300 the start can't pass 4700.
            start = std::min(start, end - minimumLength);
            // At least one frame is left of the range the element had at the press.
            if (element->GetSavedEnd() - start <= frame)
                start = std::max<int64_t>(0, element->GetSavedEnd() - frame);
            element->SetStart(start);
            // The end was read before SetStart and is written back, so the right edge stays put
            // whatever SetStart does to it.
            element->SetEnd(end);
            if (m_listener != nullptr)
                m_listener->OnElementMoving(this, element);
        }
        // With x at 50, an edge at 61 lags and one at 60 does not. The timer is started on the
        // change to lagging alone, so further moves in that state don't start it again.
        const bool lagging = element->GetLeftX() > x + kTrimLagPixels;
        if (lagging && !m_trimLagging && m_window != nullptr)
            m_window->StartTrimTimer();
        m_trimLagging = lagging;
        return;
    }
    const int right = std::max(x, 0);
    if (right == rect.right)
        return;
    int64_t end = std::max(m_timeScale->XToTime(right), element->GetStart() + minimumLength);
    // With a saved start of 1000 and a frame of 40, an end of 1030 becomes 1040.
    if (end - element->GetSavedStart() <= frame)
        end = element->GetSavedStart() + frame;
    element->SetEnd(end);
    PushOverlappingElements(element);
    if (m_listener != nullptr)
        m_listener->OnElementMoving(this, element);
}

// A drag is either a slide or a ripple from its first effective step on. Once it has slid, Shift
// has no effect, and once it has rippled, letting go of Shift doesn't slide it, until
// ClearPressState resets both flags.
void TrackPaneBase::BodyStep(TrackElement* element, int x, int pointerX, int grabOffset, bool shiftDown)
{
    if (!shiftDown) {
        if (!m_rippleDone) {
            SlideElement(element, m_timeScale->XToTime(x), m_timeScale->XToTime(pointerX));
            m_slideDone = true;
        }
        return;
    }
    if (m_slideDone || IsNoRippleKind(element->GetTypeId()))
        return;
    const int64_t savedEnd = GetContentEnd();
    if (grabOffset != 0) {
        // The followers are back at their ranges of the press: the move is measured from
        // where the element was then, not from the last step.
        CancelElementDrags();
        const int64_t start = m_timeScale->XToTime(x);
        element->SetStart(start);
        // The delta runs from the saved start. With a saved start of 1000, a step to 1300 moves
        // the followers by 300 and the next one to 1500 by 500 from their restored places, not by
        // 800.
        ShiftFollowingElements(element, start - element->GetSavedStart());
    }
    ReportContentEndChange(savedEnd);
    m_rippleDone = true;
}

// Holds the start at zero or later; the pointer time passed as the last argument is not used here.
void TrackPaneBase::SlideElement(TrackElement* element, int64_t time, int64_t)
{
    element->SetStart(std::max<int64_t>(0, time));
}

// Moves the dragged element, with its capture and drag state, to another pane and runs the first
// step there. screenPoint already has the grab offset taken off.
TrackPaneBase* TrackPaneBase::HandOverDrag(TrackPaneBase* target, TrackPoint screenPoint, HitKind kind,
                                           int grabOffset, bool shiftDown)
{
    target->m_grabOffset = grabOffset;
    // Must be copied before ClearPressState sets this pane's kind back to None; the target's
    // DragStep needs Body to go on moving the element.
    target->m_dragKind = m_dragKind;
    const int64_t savedEnd = m_savedContentEnd;
    std::unique_ptr<TrackElement> element = std::move(m_draggedElement);
    if (m_capturing && m_window != nullptr)
        m_window->SetPointerCapture(false);
    m_capturing = false;
    m_trimLagging = false;
    // The place it leaves is marked for repainting while the element still belongs to this pane.
    InvalidateRect(element->GetPaintRect(), true);
    InvalidateMovedElements();
    SetScrollState(true);
    AfterDragLeft();
    ClearPressState();
    m_grabOffset = 0;

    TrackElement* moved = element.get();
    moved->SetOwner(target);
    target->m_draggedElement = std::move(element);
    target->m_savedContentEnd = std::max(savedEnd, target->GetContentEnd());
    moved->BeginDrag();
    target->SelectElement(moved, true);
    target->m_capturing = true;
    if (target->m_window != nullptr)
        target->m_window->SetPointerCapture(true);
    const TrackPoint client = target->m_window != nullptr ? target->m_window->ScreenToClient(screenPoint) : screenPoint;
    // DragStep subtracts the offset again, so it is added back. With an offset of 20 and a target
    // pane at screen x 100, a screenPoint of 500 becomes 400, is passed as 420 and places the
    // element at 400.
    return target->DragStep({client.x + grabOffset, client.y}, kind, grabOffset, shiftDown);
}

// Commits the drag: the element returns to the list at its present range, and the followers that
// were shifted or pushed keep their new places.
void TrackPaneBase::EndDrag()
{
    if (m_draggedElement == nullptr)
        return;
    m_trimLagging = false;
    const int64_t savedEnd = GetContentEnd();
    if (m_capturing && m_window != nullptr)
        m_window->SetPointerCapture(false);
    m_capturing = false;
    m_dragKind = HitKind::None;
    // The raw pointer is needed because m_draggedElement is empty once it has been moved into
    // AddElement.
    TrackElement* element = m_draggedElement.get();
    const int64_t start = element->GetStart();
    const int64_t end = element->GetEnd();
    AddElement(std::move(m_draggedElement), start, end);
    element->EndDrag(true);
    element->SetDragEdge(DragEdge::None);
    m_grabOffset = 0;
    for (const auto& other : m_elements) {
        if (other->IsInDrag())
            other->EndDrag(true);
    }
    // The listener hears of the drop after all elements have left their drag state.
    if (m_listener != nullptr)
        m_listener->OnElementDropped(this, element);
    ReportContentEndChange(savedEnd);
}

void TrackPaneBase::CancelDrag()
{
    if (m_draggedElement != nullptr) {
        if (m_capturing && m_window != nullptr)
            m_window->SetPointerCapture(false);
        m_capturing = false;
        TrackElement* element = m_draggedElement.get();
        // This comes before AddElement so that the range read there is the one from the press and
        // not the last dragged one.
        element->EndDrag(false);
        element->SetDragEdge(DragEdge::None);
        AddElement(std::move(m_draggedElement), element->GetStart(), element->GetEnd());
        CancelElementDrags();
    }
    m_trimLagging = false;
    m_grabOffset = 0;
    ClearPressState();
}

void TrackPaneBase::CancelElementDrags()
{
    for (const auto& element : m_elements) {
        if (element->IsInDrag())
            element->EndDrag(false);
    }
}

int TrackPaneBase::GetRippleMinX() const
{
    if (m_rippleAnchor < 0 || m_rippleAnchor >= GetElementCount())
        return 0;
    const int64_t end = m_elements[static_cast<size_t>(m_rippleAnchor)]->GetEnd();
    return end > 0 ? m_timeScale->TimeToX(end) : 0;
}

// Moves the elements after the anchor by delta, including skipped kinds that stood between the
// anchor and the grabbed element. BeginDrag is called before the first change, which lets
// CancelElementDrags undo it.
void TrackPaneBase::ShiftFollowingElements(const TrackElement* element, int64_t delta)
{
    for (int i = m_rippleAnchor + 1; i < GetElementCount(); ++i) {
        TrackElement* other = m_elements[static_cast<size_t>(i)].get();
        if (other == element || !other->IsOnTimeline())
            continue;
        if (!other->IsInDrag())
            other->BeginDrag();
        const int64_t end = other->GetEnd();
        other->SetStart(other->GetStart() + delta);
        other->SetEnd(end + delta);
    }
}

// Walks the elements in list order and moves each one that starts before limit, keeping its
// length. With the element at 50 to 150, one at 100 to 180 goes to 150 to 230, and the next, at
// 170 to 200, then goes to 230 to 260. The list has to be in start order for the pushes to pass on
// like this.
void TrackPaneBase::PushOverlappingElements(const TrackElement* element)
{
    const int64_t start = element->GetStart();
    const int64_t end = element->GetEnd();
    int64_t limit = 0;
    for (const auto& other : m_elements) {
        if (other.get() == element || !other->IsOnTimeline())
            continue;
        if (other->GetStart() < end && other->GetEnd() > start)
            limit = std::max(limit, end);
        if (other->GetStart() < limit) {
            // During a drag the old range must be kept for a cancel; outside one the push is
            // final.
            if (IsDragging() && !other->IsInDrag())
                other->BeginDrag();
            const int64_t duration = other->GetDuration();
            other->SetStart(limit);
            other->SetEnd(limit + duration);
        }
        limit = other->GetEnd();
    }
}

// Places an element at time, or beside the element it would land on, pushes the later ones and
// returns the new content end. With keep the element stays in the list; otherwise it is detached
// first, so it can't be found as its own obstacle, and added again at the end.
int64_t TrackPaneBase::DropElementAt(TrackElement* element, int64_t time, bool keep, int64_t pointerTime)
{
    const int64_t savedEnd = GetContentEnd();
    std::unique_ptr<TrackElement> detached;
    if (keep)
        CancelElementDrags();
    else
        detached = DetachElement(element);
    const int64_t duration = element->GetDuration();
    int64_t start = time;
    const int overlapped = FindElementOverlapping(time, duration);
    if (overlapped >= 0) {
        const TrackElement* landing = GetElementAt(overlapped);
        const int64_t decisive = keep ? pointerTime : time;
        // The middle of the landing element decides the side. For one from 1,000,000 to 2,000,000,
        // a decisive time up to 1,500,000 drops before it and a later one behind it.
        if (decisive <= landing->GetStart() + landing->GetDuration() / 2) {
            int64_t precedingEnd = 0;
            for (const auto& other : m_elements) {
                if (other.get() != element && other->IsOnTimeline() && other->GetStart() < landing->GetStart())
                    precedingEnd = std::max(precedingEnd, other->GetEnd());
            }
            // With a landing start of 1,000,000 and a duration of 50,000 the minimum room gives
            // 800,000. A preceding end of 900,000 would raise that to 900,000, and an element
            // longer than the remaining gap then pushes the landing one back.
            start = std::max(precedingEnd, landing->GetStart() - std::max(duration, kMinimumDropRoom));
        } else {
            start = landing->GetEnd();
        }
    }
    element->SetStart(start);
    PushOverlappingElements(element);
    if (detached != nullptr)
        AddElement(std::move(detached), element->GetStart(), element->GetEnd());
    ReportContentEndChange(savedEnd);
    return GetContentEnd();
}
