/*
 * Joins an ObjectLane to the general track window: sliding and the pointer's position go to
 * m_lane, while TrackWnd runs the drag and the mouse handling. The overrides here add what the
 * listener and the event sink are told about objects.
 */
#include "ui/timeline/ObjectLaneTrackWnd.h"

namespace {

// The kind test must come before the cast, as a hit can be another sort of element or none.
std::optional<int> ReferenceOf(const TrackElement* hit)
{
    if (hit == nullptr || !hit->ElementIsKindOf(TypeIdObject))
        return std::nullopt;
    return static_cast<const ObjectElement*>(hit)->GetReference();
}

} // namespace

ObjectLaneTrackWnd::ObjectLaneTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale,
                                       const wxString& caption)
    : TrackWnd(parent, listener, timeScale, kLaneHeight)
{
    SetCaption(caption);
}

void ObjectLaneTrackWnd::SlideElement(TrackElement* element, int64_t time, int64_t)
{
    m_lane.SlideObject(element, time, true);
}

TrackPaneBase* ObjectLaneTrackWnd::DragStep(TrackPoint point, HitKind kind, int grabOffset, bool shiftDown)
{
    // Noted before the base class takes its step, so that lane work done during the step finds the
    // current pointer position.
    m_lane.NotePointer(point.x);
    return TrackWnd::DragStep(point, kind, grabOffset, shiftDown);
}

void ObjectLaneTrackWnd::EndDrag()
{
    const TrackElement* element = GetDraggedElement();
    // Compared while the drag still stands, before the base class ends it. Either end counts: a
    // resize from 0-100 to 0-120 leaves the start alone but is still a change.
    const bool changed = element != nullptr && (element->GetStart() != element->GetSavedStart() ||
                                                element->GetEnd() != element->GetSavedEnd());
    TrackWnd::EndDrag();
    if (changed && GetListener() != nullptr)
        GetListener()->EndEdit();
}

bool ObjectLaneTrackWnd::OnMouseButton(TrackPoint point, bool isLeft, bool isDoubleClick, bool isDown)
{
    // Every release is told first, whatever lies under the pointer.
    if (!isDown && GetEventSink() != nullptr)
        GetEventSink()->OnTrackMouseButton(GetTrackKind(), -1, 0, isLeft, isDoubleClick, false);
    return TrackWnd::OnMouseButton(point, isLeft, isDoubleClick, isDown);
}

std::optional<TrackWnd::Report> ObjectLaneTrackWnd::ClickReport(const TrackElement* hit, bool, bool, bool) const
{
    const std::optional<int> reference = ReferenceOf(hit);
    if (!reference)
        return std::nullopt;
    return Report{*reference, 0};
}

std::optional<TrackWnd::Report> ObjectLaneTrackWnd::MenuReport(const TrackElement* hit) const
{
    // Unlike a click, a menu request is reported on the empty lane too, with -1 as the reference.
    return Report{ReferenceOf(hit).value_or(-1), 0};
}
