// The records that hang on a clip (zoom keyframes, overlay objects, markers and
// annotation elements) follow the clip's media when it is cut, trimmed or split.
// Positions are item-relative; every sum and difference is normalised.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <algorithm>
#include <optional>

namespace {

// A piece of an overlay object that a cut, trim or split leaves shorter than this is removed
// instead of kept.
constexpr int64_t MinimumObjectLength = 100 * UnitsPerMillisecond;

// Decides for cutting and trimming whether an item's attachments are touched; splitting does not
// ask it.
bool CarriesAttachments(const TimelineItem& item)
{
    return item.stream == StreamMainVideo || item.stream == StreamMainAudio || item.stream == StreamTransition;
}

// Start and flag must change together: with the flag at zero, GetZoomKeyframeTime would read the
// offset as a timeline time.
void SetRelativeStart(ZoomKeyframe& keyframe, int64_t relativeStart)
{
    keyframe.start = relativeStart;
    keyframe.relativeTime = 1;
}

} // namespace

// Gives a keyframe's timeline time. With an owner starting at 5000, a relative start of 200 gives
// 5200. If the owner no longer exists, the stored start is returned as it is.
int64_t TimelineModel::GetZoomKeyframeTime(const ZoomKeyframe& keyframe) const
{
    const TimelineItem* owner = Find(keyframe.ownerItemId);
    return keyframe.relativeTime && owner ? owner->start + keyframe.start : keyframe.start;
}

// Returns a separate list of pointers, so that callers can remove objects while walking it. The
// renderer keeps ownership, and without a renderer the list is empty.
std::vector<OverlayObject*> TimelineModel::ObjectsOwnedBy(int itemId) const
{
    std::vector<OverlayObject*> owned;
    if (const RendererSurface* renderer = GetRenderer())
        for (const auto& object : renderer->overlayObjects)
            if (object && object->ownerItemId == itemId)
                owned.push_back(object.get());
    return owned;
}

// Callers must treat the pointer as finished after this call; the ones here go straight on to
// another object or return.
void TimelineModel::RemoveOwnedObject(const OverlayObject* object)
{
    RemoveOverlayObject(object->id);
}

// Takes the range from..to, relative to the item, out of its attachments: what lies inside goes,
// what lies behind moves up by to - from. It must run while the item still has its old length,
// because to is compared with that length to recognise a cut reaching the clip's end. Returns
// false only for an unknown item.
bool TimelineModel::DeleteRangeFromAttachments(int id, int64_t from, int64_t to, int shiftBeyondEnd)
{
    TimelineItem* item = Find(id);
    if (!item)
        return false;
    SnapRangeToFrames(item, &from, &to);
    if (CarriesAttachments(*item)) {
        const int64_t itemLength = item->end - item->start;
        DeleteRangeFromZoomKeyframes(*item, id, from, to, shiftBeyondEnd);
        DeleteRangeFromObjects(*item, id, from, to, shiftBeyondEnd);

        RendererSurface* renderer = GetRenderer();
        // Walked from the last index down, so removing a marker does not change the indexes still
        // to come.
        for (int index = GetMarkerCount() - 1; index >= 0; --index) {
            TimelineMarker* marker = GetMarkerAt(index);
            if (!marker || marker->ownerItemId != id)
                continue;
            // The marker's time is put on a frame just as the range was, so the comparison is
            // between like values. snappedFrom is a throwaway copy, which keeps from itself
            // unchanged.
            int64_t t = marker->GetTime() - item->start;
            int64_t snappedFrom = from;
            SnapRangeToFrames(item, &snappedFrom, &t);
            if (from <= t && t < to) {
                RemoveMarkerAt(index);
            } else if (t >= to) {
                // A marker at the clip's very end goes with the cut-away tail.
                if (to == itemLength)
                    RemoveMarkerAt(index);
                else
                    marker->time = marker->time + from - to;
            }
        }
        if (renderer) {
            for (int index = GetAnnotationElementCount() - 1; index >= 0; --index) {
                AnnotationElement* element = GetAnnotationElementAt(index);
                if (!element || element->ownerItemId != id)
                    continue;
                const int64_t t = element->GetTime() - item->start;
                // The far end counts as inside the cut here: an element at exactly to is erased,
                // whereas a marker there moves to from. With a range of 1000 to 3000, an element
                // at 4500 moves to 2500.
                if (from <= t && t <= to)
                    renderer->annotationElements.erase(renderer->annotationElements.begin() + index);
                else if (t > to)
                    element->time = element->time + from - to;
            }
        }
    }
    SyncObjectItems();
    return true;
}

// Erases the keyframes inside the cut but puts the latest of them back at the cut point. With a
// cut from 1000 to 3000 and keyframes at 1500 and 2500, the latter with length 1200, both are
// erased and the second returns at 1000 with length 1000.
void TimelineModel::DeleteRangeFromZoomKeyframes(const TimelineItem& item, int id, int64_t from, int64_t to,
                                                 int shiftBeyondEnd)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    auto& list = renderer->zoomKeyframes;
    const int64_t itemLength = item.end - item.start;
    std::optional<ZoomKeyframe> carried;
    int64_t latestCarried = 0;
    // The index advances only when nothing was erased, since erasing brings the next keyframe to
    // the same index.
    for (size_t index = 0; index < list.size();) {
        ZoomKeyframe& keyframe = list[index];
        if (keyframe.ownerItemId != id) {
            ++index;
            continue;
        }
        const int64_t t = GetZoomKeyframeTime(keyframe) - item.start;
        if (from <= t && t <= to) {
            // The zoom state reached inside the cut goes on from the cut point.
            if (t >= latestCarried) {
                // The keyframe is copied before the erase below, after which the reference names a
                // different element. Of two at the same time, the later one in the list wins.
                latestCarried = t;
                carried = keyframe;
                SetRelativeStart(*carried, from);
                carried->length = std::min(carried->length, from);
            }
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // Keyframes at or past the clip's end are moved only if the caller asks for it with
        // shiftBeyondEnd.
        if (t > to && (shiftBeyondEnd || t < itemLength)) {
            SetRelativeStart(keyframe, t - to + from);
            keyframe.length = std::min(keyframe.length, keyframe.start);
        }
        ++index;
    }
    // Added after the loop so that it is not itself taken for a keyframe inside the cut. When the
    // cut runs to the clip's end, no picture follows that the zoom could carry on into, so it is
    // dropped.
    if (carried && to != itemLength)
        list.push_back(*carried);
}

// Fits the objects of one item to a cut. An object's outer span runs from the start of its lead-in
// to the end of its tail; depending on how that span meets the cut, the object is removed, moved,
// left in place or shortened.
void TimelineModel::DeleteRangeFromObjects(const TimelineItem& item, int id, int64_t from, int64_t to,
                                           int shiftBeyondEnd)
{
    const int64_t itemLength = item.end - item.start;
    // H and J are the cut's ends on the timeline and K is its length; the spans below are timeline
    // times too.
    const int64_t H = item.start + from, J = item.start + to, K = to - from;
    std::vector<OverlayObject*> owned = ObjectsOwnedBy(id);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        OverlayObject* object = *it;
        const int64_t A = object->GetStart(), B = object->GetEnd();
        const int64_t E = std::max<int64_t>(0, A - object->leadIn);
        const int64_t F = B + object->tailLength;
        // G is the outer length, held to the item's length.
        const int64_t G = std::min(F - (A - object->leadIn), itemLength);
        if (E >= H && F <= J) {
            RemoveOwnedObject(object);
            continue;
        }
        // A to G were read before this call, and the steps below go on from those earlier values.
        object->CutRange(from, to);
        // Wholly behind the cut: the object moves up by K. The setters take offsets from the
        // item's start, hence the subtraction.
        if (E >= J) {
            if (!shiftBeyondEnd && A >= item.end)
                continue;
            object->SetStart(A - item.start - K);
            object->SetEnd(B - item.start - K);
            continue;
        }
        if (F <= H)
            continue;
        // What remains of the outer length, for a cut from 2000 to 3000: an object at 2500 to 5000
        // loses the 500 inside and keeps 2000; one at 1000 to 5000 loses the whole 1000 and keeps
        // 3000; one at 1000 to 2500 keeps the 1000 before the cut.
        int64_t outerLength = 0;
        if (E > H)
            outerLength = G - (J - E);
        else if (F > J)
            outerLength = G - K;
        else
            outerLength = H - E;
        if (outerLength < MinimumObjectLength) {
            RemoveOwnedObject(object);
            continue;
        }
        int64_t leadIn = object->leadIn, tail = object->tailLength;
        // Lead-in and tail are fitted to the remaining length first; the core then gets what they
        // leave.
        ClampFadeLengths(&leadIn, &tail, outerLength);
        object->leadIn = leadIn;
        object->tailLength = tail;
        const int64_t coreLength = outerLength - tail - leadIn;
        // An object that began inside the cut now begins at the cut point. In the first case
        // above, with a lead-in of 300, a tail of 200 and an item starting at 0, the outer start
        // is 2000 and the core runs from 2300 for 1500.
        const int64_t outerStart = (H <= E && E < F) ? H : E;
        object->SetStart(outerStart - item.start + leadIn);
        object->coreEnd = object->coreStart + coreLength;
    }
}

// Drops or shortens the attachments that fall outside an item after its head or tail was trimmed.
// At the head, stored positions are compared with head. At the tail, positions on the timeline are
// compared with the item's present length, so the new end must be set before the call.
bool TimelineModel::TrimItemAttachments(int id, int64_t head, int atHead)
{
    TimelineItem* item = Find(id);
    if (!item)
        return false;
    if (!CarriesAttachments(*item)) {
        SyncObjectItems();
        return true;
    }
    const int64_t L = item->end - item->start;
    const int64_t T = head;

    // Zoom keyframes: the latest one trimmed away at the head carries on from the new head.
    if (RendererSurface* renderer = GetRenderer()) {
        auto& list = renderer->zoomKeyframes;
        std::optional<ZoomKeyframe> carried;
        int64_t latestCarried = 0;
        for (size_t index = 0; index < list.size();) {
            ZoomKeyframe& keyframe = list[index];
            if (keyframe.ownerItemId == id) {
                // Both ways give an offset from the item's start, but at the head the stored value
                // is used directly, so the comparison does not depend on where the item now
                // starts.
                const int64_t v = atHead ? keyframe.start : GetZoomKeyframeTime(keyframe) - item->start;
                const bool trimmed = atHead ? v <= T : v >= L;
                if (trimmed) {
                    // Only a head trim carries a keyframe on; at the tail the trimmed ones are
                    // simply dropped, as no picture follows them.
                    if (atHead && (!carried || v >= latestCarried)) {
                        latestCarried = v;
                        carried = keyframe;
                        SetRelativeStart(*carried, T);
                    }
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
                    continue;
                }
            }
            ++index;
        }
        if (carried) {
            const TimelineItem* owner = Find(carried->ownerItemId);
            if (!owner)
                return false;
            if (carried->length < owner->end)
                carried->length = 0;
            list.push_back(*carried);
        }
    }

    std::vector<OverlayObject*> owned = ObjectsOwnedBy(id);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        TrimObject(**it, *item, T, atHead);

    for (int index = GetMarkerCount() - 1; index >= 0; --index) {
        const TimelineMarker* marker = GetMarkerAt(index);
        if (!marker || marker->ownerItemId != id)
            continue;
        if (atHead ? marker->time <= T : (marker->GetTime() - item->start) >= L)
            RemoveMarkerAt(index);
    }
    for (int index = GetAnnotationElementCount() - 1; index >= 0; --index) {
        const AnnotationElement* element = GetAnnotationElementAt(index);
        if (!element || element->ownerItemId != id)
            continue;
        if (atHead ? element->time <= T : (element->GetTime() - item->start) >= L)
            GetRenderer()->annotationElements.erase(GetRenderer()->annotationElements.begin() + index);
    }
    SyncObjectItems();
    return true;
}

// Trims one object against the new head T or the item's length L. An object wholly on the trimmed
// side, or one with an empty core, is removed; one that the trim does not reach is left alone.
void TimelineModel::TrimObject(OverlayObject& object, const TimelineItem& item, int64_t T, int atHead)
{
    const int64_t L = item.end - item.start;
    const int64_t S = atHead ? object.coreStart : object.GetStart() - item.start;
    const int64_t S2 = atHead ? object.coreEnd : object.GetEnd() - item.start;
    // OS, OE and OL are the start, end and length of the outer span, lead-in and tail included.
    const int64_t OS = std::max<int64_t>(0, S - object.leadIn);
    const int64_t OE = S2 + object.tailLength;
    const int64_t OL = S2 - S + object.leadIn + object.tailLength;
    if ((atHead && OE < T) || (!atHead && OS > L) || S == S2) {
        RemoveOwnedObject(&object);
        return;
    }
    int64_t outerLength = 0;
    if (atHead) {
        if (OS > T)
            return;
        outerLength = OE == T ? OL : OL - (T - OS);
    } else {
        if (OE < L)
            return;
        // An outer span of 1000 to 5000 in an item now 4000 long keeps 3000. At the head, a span
        // starting at 1000 with length 3000 and T at 1500 keeps 2500.
        outerLength = L - OS;
    }
    if (outerLength < MinimumObjectLength) {
        RemoveOwnedObject(&object);
        return;
    }
    const int64_t oldLeadIn = object.leadIn, oldTail = object.tailLength;
    int64_t leadIn = oldLeadIn, tail = oldTail;
    ClampFadeLengths(&leadIn, &tail, outerLength);
    object.leadIn = leadIn;
    object.tailLength = tail;
    if (atHead) {
        // The outer span now begins exactly at the new head, so the core begins one lead-in after
        // it.
        object.coreStart = T + leadIn;
        // A shortened tail gives its time to the core, so the outer end stays put: a tail cut from
        // 500 to 300 moves the core's end 200 later.
        if (tail != oldTail)
            object.coreEnd = object.coreEnd - tail + oldTail;
    } else {
        // Likewise at the front: the core starts earlier by what the lead-in lost, and the outer
        // start does not move.
        if (leadIn != oldLeadIn)
            object.coreStart = object.coreStart - oldLeadIn + leadIn;
        object.SetEnd(L - tail);
    }
}

// Splits an object at a timeline time and returns the second part, or null if there is none. A
// time inside the lead-in or tail makes no second part; it only shortens that fade so that the
// object begins or ends at time.
OverlayObject* TimelineModel::SplitOverlayObjectAt(int objectId, int64_t time, int useStoredEnd)
{
    OverlayObject* object = nullptr;
    if (FindObjectItem(objectId) < 0 || Failed(GetOverlayObject(objectId, &object)))
        return nullptr;
    const int64_t s = object->GetStart();
    // The stored end read on the timeline without holding it inside the owner: after a
    // split the part may reach past the owner it was just given.
    const int64_t e = useStoredEnd ? object->ToTimelineTimeUnclamped(object->coreEnd) : object->GetEnd();
    if (time <= s) {
        if (time >= (s - object->leadIn))
            object->leadIn = s - time;
        return nullptr;
    }
    if (time >= e) {
        if (time <= (e + object->tailLength))
            object->tailLength = time - e;
        return nullptr;
    }

    std::unique_ptr<OverlayObject> second = object->Clone();
    // The faces at the split get no fade: the first part loses its tail, the second its lead-in.
    object->tailLength = 0;
    second->leadIn = 0;
    second->lane = object->lane;
    const int64_t d = time - s;
    // The old end must be saved before coreEnd is overwritten, as the second part's length comes
    // from it. With a core stored as 200 to 3200 and d at 1000, the first part becomes 200 to 1200
    // and the second gets 0 to 2000.
    const int64_t storedEndBefore = object->coreEnd;
    object->coreEnd = object->coreStart + d;
    second->SetStart(0);
    second->SetEnd(storedEndBefore - object->coreStart - d);
    // The first part's timeline item is shortened here; the second part gets an item of its own
    // from AddOverlayObjectWithItem.
    if (TimelineItem* item = Find(FindObjectItem(objectId)))
        item->end = object->GetEnd() + object->tailLength;
    OverlayObject* added = AddOverlayObjectWithItem(std::move(second));

    // The first part keeps its lead-in only as far as its new length allows.
    const int64_t firstLength = object->GetEndOffset() - object->GetStartOffset();
    // The first part can be dropped while the second is still returned, so a caller must not
    // assume that objectId exists afterwards.
    if (firstLength < MinimumObjectLength) {
        RemoveOwnedObject(object);
    } else {
        int64_t leadIn = object->leadIn, noTail = 0;
        ClampFadeLengths(&leadIn, &noTail, firstLength);
        if (leadIn != object->leadIn) {
            // The core starts earlier by what the lead-in lost, which keeps the outer start in
            // place.
            object->coreStart = object->coreStart - (object->leadIn - leadIn);
            object->leadIn = leadIn;
        }
    }

    if (!added)
        return nullptr;
    const int64_t secondLength = added->coreEnd - added->coreStart + added->tailLength;
    if (secondLength < MinimumObjectLength) {
        RemoveOwnedObject(added);
        return nullptr;
    }
    int64_t noLeadIn = 0, tail = added->tailLength;
    ClampFadeLengths(&noLeadIn, &tail, secondLength);
    if (tail != added->tailLength) {
        // The time taken off the tail goes to the core, so the second part ends where it did.
        added->coreEnd = added->coreEnd - tail + added->tailLength;
        added->tailLength = tail;
    }
    return added;
}

// Hands the attachments of item id over when it is split at the timeline time position. What lies
// before position stays with id, what lies in the gap of the given length goes to left, and what
// comes after goes to right. A left or right of -1 marks a one-sided split.
bool TimelineModel::SplitItemAttachments(int id, int left, int right, int64_t position, int64_t gap)
{
    if (!Find(id))
        return false;

    // Every object reaching across the split point is split there.
    std::vector<int> crossing;
    // Ids are collected first because splitting adds objects to the list being walked. An object
    // that merely touches position is not split.
    for (int index = 0;; ++index) {
        OverlayObject* object = nullptr;
        if (Failed(GetOverlayObjectAt(index, &object)))
            break;
        if (object->GetStartOffset() < position && position < object->GetEndOffset())
            crossing.push_back(object->id);
    }
    std::vector<OverlayObject*> seconds;
    for (int objectId : crossing)
        if (OverlayObject* second = SplitOverlayObjectAt(objectId, position, 0))
            seconds.push_back(second);

    const bool oneSided = left == -1 || right == -1;
    for (OverlayObject* second : seconds) {
        // The second part is lengthened by the gap so that the piece for right keeps its full
        // length. With a gap of 500, a core of 0 to 2000 becomes 0 to 2500; the split below leaves
        // 500 with left and gives 2000 to right.
        second->coreEnd = second->coreEnd + gap;
        second->ownerItemId = left;
        const int64_t coreLength = second->coreEnd - second->coreStart;
        second->SetStart(0);
        if (oneSided)
            second->SetEnd(coreLength);
        else
            second->coreEnd = second->coreStart + coreLength;
    }
    // A one-sided split ends here, with keyframes, markers and annotation elements keeping their
    // owner.
    if (oneSided) {
        if (!seconds.empty())
            SyncObjectItems();
        SyncObjectItems();
        UpdateDuration();
        return true;
    }
    // What lies beyond the gap goes to the item after it.
    for (OverlayObject* second : seconds) {
        OverlayObject* third = SplitOverlayObjectAt(second->id, position + gap, 1);
        if (!third)
            continue;
        const int64_t coreLength = third->coreEnd - third->coreStart;
        third->ownerItemId = right;
        third->SetStart(0);
        third->coreEnd = third->coreStart + coreLength;
    }
    SyncObjectItems();

    if (RendererSurface* renderer = GetRenderer()) {
        const ZoomKeyframe* latest = nullptr;
        // The copy needs an id of its own, so the largest one is gathered in the same walk.
        int largestId = 0;
        for (const ZoomKeyframe& keyframe : renderer->zoomKeyframes) {
            largestId = std::max(largestId, keyframe.id);
            if (keyframe.ownerItemId == id &&
                (!latest || GetZoomKeyframeTime(keyframe) >= GetZoomKeyframeTime(*latest)))
                latest = &keyframe;
        }
        if (latest) {
            // Copied by value before the push_back, which may move the list's storage and leave
            // latest pointing nowhere.
            ZoomKeyframe copy = *latest;
            copy.id = largestId + 1;
            SetRelativeStart(copy, 0);
            copy.length = 0;
            copy.ownerItemId = left;
            renderer->zoomKeyframes.push_back(copy);
        }
    }

    const int64_t gapEnd = position + gap;
    // With position at 2000 and a gap of 500, a time of 2300 belongs to left and 2500 already to
    // right.
    const auto ownerFor = [&](int64_t time) { return time < gapEnd ? left : right; };
    // The parts split above have been given new owners, so this meets only objects that are still
    // with id.
    for (OverlayObject* object : ObjectsOwnedBy(id)) {
        const int64_t outerStart = std::max<int64_t>(0, object->GetStart() - object->leadIn);
        if (outerStart >= position)
            object->ownerItemId = ownerFor(outerStart);
    }
    for (int index = GetMarkerCount() - 1; index >= 0; --index) {
        TimelineMarker* marker = GetMarkerAt(index);
        if (marker && marker->ownerItemId == id && marker->GetTime() >= position)
            marker->ownerItemId = ownerFor(marker->GetTime());
    }
    for (int index = GetAnnotationElementCount() - 1; index >= 0; --index) {
        AnnotationElement* element = GetAnnotationElementAt(index);
        if (element && element->ownerItemId == id && element->GetTime() >= position)
            element->ownerItemId = ownerFor(element->GetTime());
    }
    SyncObjectItems();
    UpdateDuration();
    return true;
}

// An object's timeline item is found by its reference, which holds the object's id. Returns -1 if
// there is none.
int TimelineModel::FindObjectItem(int objectId) const
{
    for (const auto& [id, item] : m_items)
        if (item->stream == StreamOverlayObject && item->reference == objectId)
            return id;
    return -1;
}

// Ids start at 1. The id of a removed object can come back if it was the largest.
int TimelineModel::NextOverlayObjectId() const
{
    int largest = 0;
    if (const RendererSurface* renderer = GetRenderer())
        for (const auto& existing : renderer->overlayObjects)
            if (existing)
                largest = std::max(largest, existing->id);
    return largest + 1;
}

// Takes ownership of the object, gives it a fresh id and adds it together with its timeline item.
// On null the object has been destroyed and nothing was added.
OverlayObject* TimelineModel::AddOverlayObjectWithItem(std::unique_ptr<OverlayObject> object)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer || !object)
        return nullptr;
    object->id = NextOverlayObjectId();
    object->host = this;
    auto item = std::make_unique<TimelineItem>();
    item->stream = StreamOverlayObject;
    item->reference = object->id;
    item->start = object->GetStartOffset();
    item->end = object->GetEndOffset();
    if (item->end <= item->start)
        return nullptr; // an empty or inverted span has nothing to show
    // The plain pointer is taken before the move; it stays good when the list grows, since the
    // list holds owners and not the objects themselves.
    OverlayObject* placed = object.get();
    renderer->overlayObjects.push_back(std::move(object));
    InsertItem(std::move(item));
    return placed;
}
