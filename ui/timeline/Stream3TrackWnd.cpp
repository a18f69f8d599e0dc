/*
 * Keeps the row's zoom regions in step with the model, with the stream's clips beside them as
 * plain ranges. RegionOf is the filter that the add, remove, click and menu paths share: it gives
 * null for a null element and for one of another kind, so a clip neither reports an id nor removes
 * a keyframe. Edits are passed on through the listener, which may be null.
 */
#include "ui/timeline/Stream3TrackWnd.h"

#include "model/timeline/ModelHandle.h"
#include "ui/timeline/core/elements/AnnotationElementView.h"
#include "ui/timeline/core/elements/ClipElements.h"

namespace {

const AnnotationElementView* RegionOf(const TrackElement* element)
{
    return element != nullptr && element->ElementIsKindOf(TypeIdAnnotation)
               ? static_cast<const AnnotationElementView*>(element)
               : nullptr;
}

} // namespace

Stream3TrackWnd::Stream3TrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale,
                                 const wxString& caption)
    : TrackWnd(parent, listener, timeScale, kRowHeight)
{
    SetCaption(caption);
}

TrackElement* Stream3TrackWnd::AddElementForItem(const ItemHandle& item)
{
    return AddElementAtItemTimes(std::make_unique<PlainItemElement>(this, GetTimeScale(), item, TypeIdPlainItemA),
                                 item);
}

TrackElement* Stream3TrackWnd::AddElementForAnnotation(int keyframeId)
{
    // A region already in the row is found by its keyframe id, so a repeated call adds no second
    // mark.
    for (int i = 0; i < GetElementCount(); ++i) {
        const AnnotationElementView* region = RegionOf(GetElementAt(i));
        if (region != nullptr && region->GetEntryId() == keyframeId)
            return nullptr;
    }
    auto region = std::make_unique<AnnotationElementView>(this, GetTimeScale(), GetTrack().GetModel(), keyframeId);
    if (!region->IsValid())
        return nullptr;
    // Read before the region is moved from: inside one call the pointer could be emptied before
    // GetStart ran.
    const int64_t start = region->GetStart();
    return AddPointElement(std::move(region), start);
}

bool Stream3TrackWnd::RemoveElement(TrackElement* element)
{
    const AnnotationElementView* region = RegionOf(element);
    if (region != nullptr) {
        const ModelHandle model(GetTrack().GetModel());
        if (GetListener() != nullptr)
            GetListener()->OnObjectRemoved(region->GetEntryId());
        model.RemoveZoomKeyframe(region->GetEntryId());
    }
    // From here region serves only as a flag and is not dereferenced, since the element may be
    // gone; the id it holds was used above, while it still existed.
    const bool removed = TrackWnd::RemoveElement(element);
    if (region != nullptr && GetListener() != nullptr)
        GetListener()->RequestSync();
    return removed;
}

void Stream3TrackWnd::SlideElement(TrackElement* element, int64_t time, int64_t)
{
    const int64_t savedContentEnd = GetContentEnd();
    const int64_t oldStart = element->GetStart();
    CancelElementDrags();
    element->SetStart(std::max<int64_t>(time, 0));
    const int64_t start = element->GetStart();
    // The new place is refused when the start lies within another element on the timeline, both
    // ends included: beside one from 100 to 200, a start of 200 goes back to oldStart and 201 is
    // kept. Only the start is tested, not the moved element's end.
    for (int i = 0; i < GetElementCount(); ++i) {
        const TrackElement* other = GetElementAt(i);
        if (other != element && other->IsOnTimeline() && other->GetStart() <= start && start <= other->GetEnd()) {
            element->SetStart(oldStart);
            break;
        }
    }
    if (GetContentEnd() != savedContentEnd && GetListener() != nullptr)
        GetListener()->OnContentEndChanged(this, GetContentEnd());
}

void Stream3TrackWnd::EndDrag()
{
    // The move has to be worked out before the base call ends the drag that these values belong
    // to.
    const TrackElement* element = GetDraggedElement();
    const bool moved = element != nullptr && element->GetStart() != element->GetSavedStart();
    TrackWnd::EndDrag();
    if (moved && GetListener() != nullptr)
        GetListener()->EndEdit();
}

std::optional<TrackWnd::Report> Stream3TrackWnd::ClickReport(const TrackElement* hit, bool, bool, bool) const
{
    // Outside a drag the region under the pointer decides. During one the dragged region does, and
    // only if it is held by its body, so passing over another region does not change the id
    // reported.
    const AnnotationElementView* region = RegionOf(hit);
    if (!IsDragging() && region != nullptr)
        return Report{region->GetEntryId(), 0};
    const AnnotationElementView* dragged = RegionOf(GetDraggedElement());
    if (dragged != nullptr && GetDragKind() == HitKind::Body)
        return Report{dragged->GetEntryId(), 0};
    return std::nullopt;
}

std::optional<TrackWnd::Report> Stream3TrackWnd::MenuReport(const TrackElement* hit) const
{
    const AnnotationElementView* region = RegionOf(hit);
    return Report{region != nullptr ? region->GetEntryId() : -1, 0};
}
