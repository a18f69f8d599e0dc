/*
 * Places overlay objects in one row and keeps them apart in time. A new object enters the row with
 * its item's times and then goes through SlideObject, the same path a drag takes, so one set of
 * rules settles every landing. The row owns the elements and the lane holds only a reference to
 * it, so the row must outlive the lane. An object being dragged is outside the row's list, which
 * is why the lookups ask for it separately. Reports to the listener are dropped when the row has
 * none.
 */
#include "ui/timeline/core/tracks/ObjectLane.h"

#include "model/items/StreamType.h"
#include "ui/timeline/core/tracks/ObjectLanePlacement.h"
#include "ui/timeline/core/layout/TimeScale.h"

#include <algorithm>
#include <memory>

namespace {

ObjectElement* AsObject(TrackElement* element)
{
    return element != nullptr && element->ElementIsKindOf(TypeIdObject) ? static_cast<ObjectElement*>(element)
                                                                        : nullptr;
}

LaneSpan SpanOf(const TrackElement& element)
{
    return {element.GetStart(), element.GetEnd()};
}

} // namespace

// Sliding the element to its own start changes nothing on a free place, but moves it off an object
// already there.
ObjectElement* ObjectLane::AddElementForObject(const ItemHandle& object, const ItemHandle& carrier)
{
    auto element = std::make_unique<ObjectElement>(&m_row, m_row.GetTimeScale(), object, carrier);
    m_row.SetTrack(TrackHandle(object.GetModel(), StreamMainVideo));
    int64_t start = 0;
    int64_t end = 0;
    object.GetTimes(&start, &end);
    ObjectElement* added = element.get();
    m_row.AddElement(std::move(element), start, std::max<int64_t>(end, 0));
    SlideObject(added, start, false);
    m_row.InvalidateAll();
    return added;
}

bool ObjectLane::OverlapsOtherObject(const TrackElement* element, int64_t start, int64_t end,
                                     const TrackElement* except) const
{
    for (int i = 0; i < m_row.GetElementCount(); ++i) {
        const TrackElement* other = m_row.GetElementAt(i);
        if (other != element && other != except && other->ElementIsKindOf(TypeIdObject) &&
            SpansOverlap(SpanOf(*other), {start, end}))
            return true;
    }
    return false;
}

// The target is worked out first, then checked against the other objects, and the result is
// checked once more after the start is set, because the element may not accept the start it is
// given.
void ObjectLane::SlideObject(TrackElement* element, int64_t time, bool keep)
{
    const int64_t savedContentEnd = m_row.GetContentEnd();
    const int64_t duration = element->GetDuration();
    const int64_t oldStart = element->GetStart();
    std::unique_ptr<TrackElement> detached;
    // Outside a drag the element leaves the list for a while, so that the search below cannot find
    // the element itself. The local pointer keeps it alive until it is added again.
    if (keep)
        m_row.CancelElementDrags();
    else
        detached = m_row.DetachElement(element);

    int64_t candidate = time;
    const TrackElement* landing = nullptr;
    if (const int index = m_row.FindElementOverlapping(time + 1, duration); index >= 0) {
        landing = m_row.GetElementAt(index);
        // With another object at 100 to 200 and a length of 30, time 140 gives 70, just before it,
        // and time 160 gives 200, just after it.
        candidate = time <= landing->GetStart() + landing->GetDuration() / 2 ? landing->GetStart() - duration
                                                                              : landing->GetEnd();
    }
    // An object at 20 to 100 has no room for a length of 30 before it: the candidate is -10, and
    // the element keeps its start.
    if (candidate >= 0 && !OverlapsOtherObject(element, candidate, candidate + duration, landing))
        element->SetStart(candidate);
    if (detached != nullptr)
        m_row.AddElement(std::move(detached), element->GetStart(), element->GetEnd());

    // Where the carrier's limits left it on another element, it goes back.
    for (int i = 0; i < m_row.GetElementCount(); ++i) {
        const TrackElement* other = m_row.GetElementAt(i);
        if (other != element && other->IsOnTimeline() && SpansOverlap(SpanOf(*other), SpanOf(*element))) {
            element->SetStart(oldStart);
            break;
        }
    }
    // Compared with the end saved on entry, so taking the element out and putting it back is not
    // reported as a change.
    if (m_row.GetContentEnd() != savedContentEnd && m_row.GetListener() != nullptr)
        m_row.GetListener()->OnContentEndChanged(&m_row, m_row.GetContentEnd());
    m_row.InvalidateMovedElements();
}

std::vector<ObjectElement*> ObjectLane::GetObjectElements() const
{
    std::vector<ObjectElement*> objects;
    for (int i = 0; i < m_row.GetElementCount(); ++i) {
        if (ObjectElement* object = AsObject(m_row.GetElementAt(i)))
            objects.push_back(object);
    }
    if (ObjectElement* dragged = AsObject(m_row.GetDraggedElement()))
        objects.push_back(dragged);
    return objects;
}

// Counts the row's list only, so an object being dragged is left out, unlike in GetObjectElements.
int ObjectLane::CountObjectElements() const
{
    int count = 0;
    for (int i = 0; i < m_row.GetElementCount(); ++i)
        count += AsObject(m_row.GetElementAt(i)) != nullptr ? 1 : 0;
    return count;
}

ObjectElement* ObjectLane::FindElementForObject(int reference) const
{
    for (ObjectElement* object : GetObjectElements()) {
        if (object->GetReference() == reference)
            return object;
    }
    return nullptr;
}

void ObjectLane::RebindObjectElements(const ItemHandle& clip)
{
    int64_t clipStart = 0;
    int64_t clipEnd = 0;
    clip.GetTimes(&clipStart, &clipEnd);
    const bool endsStream = clip.IsLastOfStream();
    for (ObjectElement* object : GetObjectElements()) {
        int64_t fadeIn = 0;
        int64_t fadeOut = 0;
        object->GetFades(&fadeIn, &fadeOut);
        int64_t start = 0;
        int64_t end = 0;
        object->GetItemHandle().GetTimes(&start, &end);
        // The fade-in is added before the object is matched to a clip: for a clip at 1000 to 2000,
        // an object starting at 900 with a fade-in of 150 counts as 1050 and belongs to it. One at
        // exactly 2000 is left to the next clip unless this clip ends the stream.
        const int64_t objectStart = start + fadeIn;
        if (objectStart < clipStart || objectStart > clipEnd || (objectStart == clipEnd && !endsStream))
            continue;
        // The model may have moved or cut the object since the element last read it,
        // so the element takes the object's times first: the new carrier's limits then
        // apply to the object as it is, not to a length it no longer has.
        object->SetCarrier(clip);
        object->ReadTimes();
        // Setting the start and end to their own values looks idle, but it puts them through the
        // new carrier's limits.
        object->SetStart(object->GetStart());
        object->SetEnd(object->GetEnd());
    }
}

void ObjectLane::ReportLanePointer(int reference, int64_t time)
{
    // The x becomes a time only now, with the current scale. NotePointer must have been called
    // before, or x is 0.
    if (TrackListener* listener = m_row.GetListener())
        listener->OnLanePointer(reference, time, m_row.GetTimeScale()->XToTime(m_pointerX), 1);
}

void ObjectLane::ReportObjectGrabbed(int reference)
{
    if (TrackListener* listener = m_row.GetListener())
        listener->OnLaneObjectGrabbed(reference);
}
