// The overlay-object services of the model, over the renderer's object array.
// "Owned" objects (kind bit 1) belong to an owner item and count in its lists.
#include "model/ModelIds.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "resources/AskUser.h"

#include <algorithm>

namespace {

bool IsOwned(const OverlayObject& object)
{
    return (object.kind & OverlayObject::KindOwned) != 0;
}

// Both ends are inclusive and the tail extends the end: an object from 100 to 200 with a tail of
// 50 is shown at 250 but not at 251.
bool IsShownAt(const OverlayObject& object, int64_t time)
{
    return object.GetStart() <= time && time <= (object.GetEnd() + object.GetTailLength());
}

} // namespace

// Gives the owned objects in array order, skipping empty slots. The pointers are borrowed from the
// renderer's array and become invalid once an object is removed or replaced.
std::vector<OverlayObject*> TimelineModel::OwnedObjects() const
{
    std::vector<OverlayObject*> owned;
    if (const RendererSurface* renderer = GetRenderer())
        for (const auto& object : renderer->overlayObjects)
            if (object && IsOwned(*object))
                owned.push_back(object.get());
    return owned;
}

// Without a renderer the result is still S_OK and count is not written, so the caller's initial
// value stands.
HResult TimelineModel::CountOverlayObjects(int* count, int mask) const
{
    if (GetRenderer())
        *count = CountOverlayObjectsOfType(mask);
    return S_OK;
}

// An object matches when it shares at least one bit with mask. Unlike CountOverlayObjects, this
// fails without a renderer and then leaves count unwritten.
HResult TimelineModel::CountOverlayObjectsAt(int64_t time, int* count, int mask) const
{
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    *count = static_cast<int>(std::count_if(
        renderer->overlayObjects.begin(), renderer->overlayObjects.end(),
        [&](const auto& object) { return object && (object->kind & mask) && IsShownAt(*object, time); }));
    return S_OK;
}

// The scan does not stop at a match, so if two objects had the same id the last one would be
// returned.
HResult TimelineModel::GetOverlayObject(int objectId, OverlayObject** out) const
{
    *out = nullptr;
    if (const RendererSurface* renderer = GetRenderer())
        for (const auto& object : renderer->overlayObjects)
            if (object && object->id == objectId)
                *out = object.get();
    return *out ? S_OK : E_FAIL;
}

// The index is a slot in the whole array, whatever the object's kind. An empty slot fails just
// like an index out of range.
HResult TimelineModel::GetOverlayObjectAt(int index, OverlayObject** out) const
{
    *out = nullptr;
    const RendererSurface* renderer = GetRenderer();
    if (!renderer || index < 0 || static_cast<size_t>(index) >= renderer->overlayObjects.size())
        return E_FAIL;
    *out = renderer->overlayObjects[static_cast<size_t>(index)].get();
    return *out ? S_OK : E_FAIL;
}

// Picks the n-th object in array order among those shown at time that match mask. The id stays -1
// on every failure.
HResult TimelineModel::GetNthOverlayObjectAt(int64_t time, int* id, int n, int mask) const
{
    *id = -1;
    int count = 0;
    // The count fails without a renderer, which is what lets the loop below use GetRenderer()
    // without a null test.
    if (Failed(CountOverlayObjectsAt(time, &count, mask)) || n < 0)
        return E_FAIL;
    if (count == 1)
        n = 0; // a single object answers every position
    else if (n >= count)
        return E_FAIL;
    for (const auto& object : GetRenderer()->overlayObjects) {
        // The countdown stands last, so only matching objects use it up. With n = 1 the first
        // match lowers it to 0 and the second is returned.
        if (object && (object->kind & mask) && IsShownAt(*object, time) && n-- == 0) {
            *id = object->id;
            return S_OK;
        }
    }
    return E_FAIL;
}

int TimelineModel::CountOverlayObjectsOfType(int mask) const
{
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return 0;
    return static_cast<int>(std::count_if(renderer->overlayObjects.begin(), renderer->overlayObjects.end(),
                                          [mask](const auto& object) { return object && (object->kind & mask); }));
}

int TimelineModel::CountOverlayObjectsType2() const
{
    return CountOverlayObjectsOfType(OverlayObject::KindMarkerTimed);
}

// An ownerId of -1 counts the owned objects of all items.
int TimelineModel::CountObjectsOfGroup(int ownerId) const
{
    const std::vector<OverlayObject*> owned = OwnedObjects();
    return static_cast<int>(std::count_if(owned.begin(), owned.end(), [ownerId](const OverlayObject* object) {
        return ownerId == -1 || object->ownerItemId == ownerId;
    }));
}

// n counts owned objects only, so it can differ from the slot index that GetOverlayObjectAt takes.
int TimelineModel::GetNthObjectId(int n) const
{
    const std::vector<OverlayObject*> owned = OwnedObjects();
    return n >= 0 && static_cast<size_t>(n) < owned.size() ? owned[static_cast<size_t>(n)]->id : -1;
}

// Works in two steps: find the n-th object owned by the clip, then the overlay item whose
// reference is that object's id. On false, itemId is not written.
bool TimelineModel::NthObjectItem(int ownerId, int n, int* itemId) const
{
    if (!IsItemOfStream(StreamMainVideo, ownerId))
        return false;
    for (const OverlayObject* object : OwnedObjects()) {
        // The countdown runs only for objects of this owner, because the first condition cuts the
        // test short for the others.
        if (object->ownerItemId != ownerId || n-- != 0)
            continue;
        for (const auto& [id, item] : m_items) {
            if (item->stream == StreamOverlayObject && item->reference == object->id) {
                *itemId = id;
                return true;
            }
        }
        // Once the n-th object is found, a missing timeline item ends the search instead of moving
        // on to the next object.
        return false;
    }
    return false;
}

void TimelineModel::SetOverlayObjectLane(int objectId, int lane)
{
    OverlayObject* object = nullptr;
    if (Succeeded(GetOverlayObject(objectId, &object)))
        object->lane = lane;
}

// A -1 can mean an unknown object or a lane of -1, which CloneOverlayObjectAt gives to new clones.
int TimelineModel::GetObjectLane(int objectId) const
{
    OverlayObject* object = nullptr;
    return Succeeded(GetOverlayObject(objectId, &object)) ? object->lane : -1;
}

bool TimelineModel::IsItemObjectOfType2(int itemId) const
{
    const TimelineItem* item = Find(itemId);
    OverlayObject* object = nullptr;
    return item && Succeeded(GetOverlayObject(item->reference, &object)) &&
           (object->kind & OverlayObject::KindMarkerTimed);
}

// Does nothing when the item or its object is missing. On a locked object the mark can be set or
// changed but not cleared to 0.
void TimelineModel::SetItemObjectMark(int itemId, int value)
{
    const TimelineItem* item = itemId < m_nextItemId ? Find(itemId) : nullptr;
    OverlayObject* object = nullptr;
    if (!item || Failed(GetOverlayObject(item->reference, &object)))
        return;
    if (object->locked && value == 0)
        return;
    object->mark = value;
}

// The times come from the object's core range, not from the timeline item's own start and end.
HResult TimelineModel::GetItemObjectTimes(int itemId, int64_t* start, int64_t* end) const
{
    *start = 0;
    *end = 0;
    const TimelineItem* item = Find(itemId);
    OverlayObject* object = nullptr;
    if (!item || Failed(GetOverlayObject(item->reference, &object)))
        return E_FAIL;
    *start = object->coreStart;
    *end = object->coreEnd;
    return S_OK;
}

// The stream is tested first so that another kind of item's reference is not taken for an object
// id.
bool TimelineModel::RemoveOverlayObjectItem(int itemId)
{
    const TimelineItem* item = Find(itemId);
    if (!item || item->stream != StreamOverlayObject)
        return false;
    return Succeeded(RemoveOverlayObject(item->reference));
}

// Takes ownership and returns the new slot index, not the object's id. Without a renderer the
// object is destroyed on return and the result is -1.
int TimelineModel::AppendOverlayObject(std::unique_ptr<OverlayObject> object)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return -1;
    renderer->overlayObjects.push_back(std::move(object));
    return static_cast<int>(renderer->overlayObjects.size()) - 1;
}

// The new object takes over the slot of the one with the same id, so the order is kept. Without a
// match the passed object is destroyed and null is returned.
OverlayObject* TimelineModel::ReplaceOverlayObject(std::unique_ptr<OverlayObject> object)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer || !object)
        return nullptr;
    for (std::unique_ptr<OverlayObject>& entry : renderer->overlayObjects) {
        if (entry && entry->id == object->id) {
            // This assignment destroys the old object, so pointers to it obtained earlier must not
            // be used afterwards.
            entry = std::move(object);
            return entry.get();
        }
    }
    return nullptr;
}

// The position counts owned objects only. Returns the object's former position among them, or 0
// when it is not in the array.
int TimelineModel::MoveOverlayObjectToPosition(OverlayObject* object, int position)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return 0;
    auto& objects = renderer->overlayObjects;
    auto found = std::find_if(objects.begin(), objects.end(), [object](const auto& entry) { return entry.get() == object; });
    if (found == objects.end())
        return 0;
    // The former position must be counted before the erase, while found still marks the place.
    const int former = static_cast<int>(std::count_if(
        objects.begin(), found, [](const auto& entry) { return entry && IsOwned(*entry); }));
    // Ownership is taken out first, since erasing a filled slot would destroy the object. Its
    // address does not change, so pointers to it stay valid.
    std::unique_ptr<OverlayObject> moving = std::move(*found);
    objects.erase(found);

    // The position applies to the array without the moved object: with owned A, B, C, moving A to
    // 1 gives B, A, C. A position past the last owned object leaves the target at the end.
    auto target = objects.end();
    int ownedSeen = 0;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if (*it && IsOwned(**it) && ownedSeen++ == position) {
            target = it;
            break;
        }
    }
    objects.insert(target, std::move(moving));
    return former;
}

// Returns a clone owned by the caller and not yet in the renderer's array. Without a clip at this
// time the user is told and the result is null.
std::unique_ptr<OverlayObject> TimelineModel::CloneOverlayObjectAt(int64_t time, const OverlayObject& source) const
{
    // This lookup also accepts the exact end of the last clip, so a position at the very end still
    // finds an owner.
    const int clipId = FindItemAtOrEndingAt(time, StreamMainVideo);
    if (clipId < 0) {
        AskUser(PromptOk | PromptIconInformation, IDS_NO_CLIP_FOR_OBJECT);
        return nullptr;
    }
    std::unique_ptr<OverlayObject> clone = source.Clone();
    clone->Reset(0);
    clone->ownerItemId = clipId;
    clone->lane = -1;

    // Number the name until no owned object has it (compared without regard to case).
    const std::vector<OverlayObject*> owned = OwnedObjects();
    const auto taken = [&owned](const wxString& name) {
        return std::any_of(owned.begin(), owned.end(),
                           [&name](const OverlayObject* object) { return object->name.CmpNoCase(name) == 0; });
    };
    wxString candidate = clone->name;
    // Each candidate is built from the clone's own name, so numbers do not pile up: with "Text"
    // and "Text (1)" taken, the result is "Text (2)".
    for (int number = 1; taken(candidate); ++number)
        candidate = wxString::Format("%s (%d)", clone->name, number);
    clone->name = candidate;
    return clone;
}

