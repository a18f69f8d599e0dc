/*
 * Works out where an overlay object and its fades fit in a clip of the main video, and applies the
 * result. CanPlace and IsPlacementBlocked only answer whether the object's lane is free, the first
 * without fades and the second with them; PlaceObject computes the placement again and writes it
 * to the object. An ObjectPlacement counts from the start of its clip, whereas the overlap tests
 * use times on the project's timeline.
 */
#include "ui/editors/core/OverlayPlacementRules.h"

#include <algorithm>

#include "model/overlays/OverlayObject.h"
#include "model/timeline/RendererSurface.h"
#include "model/items/StreamType.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"
#include "resources/AskUser.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/editors/core/FadeStep.h"

namespace {

bool IsListed(const OverlayObject& object)
{
    return (object.kind & OverlayObject::KindOwned) != 0;
}

} // namespace

bool OverlayPlacementRules::RefusesTimeA(int64_t time) const
{
    return m_model.IsPastMainVideo(time);
}

bool OverlayPlacementRules::RefusesTimeB(int64_t time) const
{
    return time < 0 || time > m_model.GetStreamLength(StreamMainVideo);
}

// Answers a copy of the clip's times, which does not follow later changes to the item. A negative
// id counts as no clip.
std::optional<ClipSpan> OverlayPlacementRules::ClipOfId(int id) const
{
    TimelineItem* item = nullptr;
    if (id < 0 || !m_model.FindItem(id, &item) || !item)
        return std::nullopt;
    return ClipSpan{id, item->start, item->end};
}

std::optional<ClipSpan> OverlayPlacementRules::ClipAt(int64_t time) const
{
    return ClipOfId(m_model.FindItemAtOrEndingAt(time, StreamMainVideo));
}

// The pointers are borrowed from the renderer surface and last only as long as its objects.
std::vector<OverlayObject*> OverlayPlacementRules::AllObjects() const
{
    std::vector<OverlayObject*> all;
    if (const RendererSurface* renderer = m_model.GetRenderer())
        for (const auto& object : renderer->overlayObjects)
            if (object)
                all.push_back(object.get());
    return all;
}

std::vector<OverlayObject*> OverlayPlacementRules::ListedObjects() const
{
    std::vector<OverlayObject*> listed = AllObjects();
    std::erase_if(listed, [](const OverlayObject* object) { return !IsListed(*object); });
    return listed;
}

ObjectPlacement OverlayPlacementRules::PlaceNew(int64_t time, const ClipSpan& clip, int64_t length, int64_t fadeIn,
                                                int64_t fadeOut)
{
    ObjectPlacement placed;
    placed.clipId = clip.id;
    // The last 100 ms of the clip are kept for the object itself. In a 5000 ms clip, at 3000 ms
    // with a length of 3000 ms and fades of 1000 ms, the object runs from 3000 to 4000 ms and the
    // fade out takes the rest.
    const int64_t room = clip.end - FadeStep::kHundredMs - clip.start;
    placed.start = std::max<int64_t>(std::min(time - clip.start, room), 0);
    fadeOut = std::max<int64_t>(std::min(fadeOut, room - placed.start), 0);
    placed.end = std::min(placed.start + length, clip.Length() - fadeOut);
    fadeIn = std::max<int64_t>(std::min(fadeIn, placed.start), 0);
    placed.fadeIn = FadeStep::Floor100(fadeIn);
    placed.fadeOut = FadeStep::Floor100(fadeOut);
    return placed;
}

std::optional<ObjectPlacement> OverlayPlacementRules::ComputePlacement(int64_t time, const OverlayObject& object) const
{
    const int64_t length = object.GetEnd() - object.GetStart();
    const std::optional<ClipSpan> clip = ClipAt(time);
    if (!clip)
        return std::nullopt;
    const int64_t clipLength = clip->Length();
    ObjectPlacement placed;
    placed.clipId = clip->id;
    // Leaves room for the fade in before the start and for the length and fade out after it; the
    // room after it wins. In a 5000 ms clip, a 3000 ms object with 1000 ms fades dropped at 4000
    // ms starts at 1000 ms.
    placed.start = std::min(std::max(time - clip->start, object.leadIn),
                            std::max<int64_t>(0, clipLength - length - object.tailLength));
    placed.end = placed.start + length;

    int64_t fadeIn = object.leadIn, fadeOut = object.tailLength;
    // First the fades alone must leave 100 ms of the clip: at 1500 ms, two fades of 1000 ms become
    // 700 ms each. When one fade is zero, the other takes all the room.
    const int64_t spareForFades = clipLength - FadeStep::kHundredMs;
    if (clipLength == FadeStep::kHundredMs) {
        fadeIn = fadeOut = 0;
    } else if (clipLength < FadeStep::kHundredMs + fadeIn + fadeOut) {
        if (fadeIn == 0)
            fadeOut = spareForFades;
        else if (fadeOut == 0)
            fadeIn = spareForFades;
        else
            fadeIn = fadeOut = spareForFades / 2;
    }
    // Then they must fit beside the object's full length: with a length of 1000 ms in that 1500 ms
    // clip, 500 ms are spare, so each fade gets 250 ms, snapped down to 200 ms below.
    if (placed.end - placed.start + fadeIn + fadeOut > clipLength) {
        const int64_t spare = clipLength - (placed.end - placed.start);
        if (spare < 0)
            fadeIn = fadeOut = 0;
        else if (fadeIn == 0)
            fadeOut = spare;
        else if (fadeOut == 0)
            fadeIn = spare;
        else
            fadeIn = fadeOut = spare / 2;
    }
    placed.fadeIn = FadeStep::SnapDown(std::max<int64_t>(fadeIn, 0));
    placed.fadeOut = FadeStep::SnapDown(std::max<int64_t>(fadeOut, 0));
    return placed;
}

bool OverlayPlacementRules::CanPlace(int id, int64_t time, int64_t dropTime) const
{
    OverlayObject* object = nullptr;
    const std::optional<ClipSpan> clip = ClipAt(dropTime);
    if (Failed(m_model.GetOverlayObject(id, &object)) || !object || !clip || clip->Length() < FadeStep::kHundredMs)
        return false;
    const int64_t length = object->GetEnd() - object->GetStart();
    int64_t start = std::max(time, clip->start), end = start + length;
    // A span past the clip's end slides back whole: 14000 to 17000 ms in a clip ending at 15000 ms
    // becomes 12000 to 15000 ms.
    if (end > clip->end) {
        end = clip->end;
        start = end - length;
    }
    if (start < clip->start) {
        start = clip->start;
        end = start + length;
    }
    for (const OverlayObject* other : ListedObjects()) {
        if (other->id == id || other->lane != object->lane)
            continue;
        const int64_t otherStart = other->GetStart(), otherEnd = other->GetEnd();
        // Spans that only touch do not collide. The strict signs in covers are enough, since a
        // shared start or end is caught by the first two tests.
        const bool startsInside = otherStart >= start && otherStart < end;
        const bool endsInside = otherEnd > start && otherEnd <= end;
        const bool covers = otherStart < start && otherEnd > end;
        if (startsInside || endsInside || covers)
            return false;
    }
    return true;
}

// The clone supplies the length and fades, while id keeps the live object from blocking itself.
// Without a clip the answer is blocked.
bool OverlayPlacementRules::IsPlacementBlocked(const OverlayObject& clone, int id, int64_t time, int lane) const
{
    const std::optional<ObjectPlacement> placed = ComputePlacement(time, clone);
    const std::optional<ClipSpan> clip = placed ? ClipOfId(placed->clipId) : std::nullopt;
    if (!placed || !clip)
        return true;
    // A start held at the clip's start moves the end along with it, so the span with its fades
    // keeps its full length.
    const int64_t outerStart = std::max(clip->start, clip->start + placed->start - placed->fadeIn);
    const int64_t outerEnd = outerStart + (placed->end - placed->start) + placed->fadeIn + placed->fadeOut;
    for (const OverlayObject* other : ListedObjects()) {
        if (other->id == id || other->lane != lane)
            continue;
        const int64_t otherStart = other->GetStartOffset(), otherEnd = other->GetEndOffset();
        const bool startsInside = otherStart >= outerStart && otherStart < outerEnd;
        const bool endsInside = otherEnd > outerStart && otherEnd <= outerEnd;
        const bool covers = otherStart <= outerStart && otherEnd >= outerEnd;
        if (startsInside || endsInside || covers)
            return true;
    }
    return false;
}

// The object stays untouched until the refusals are passed; only the two time checks tell the user
// why.
bool OverlayPlacementRules::PlaceObject(OverlayObject& object, int64_t time, bool* laneReset) const
{
    if (laneReset)
        *laneReset = false;
    if (RefusesTimeA(time)) {
        AskUser(PromptOk | PromptIconInformation, EditorString::kObjectTimePastClips);
        return false;
    }
    if (RefusesTimeB(time)) {
        AskUser(PromptOk | PromptIconInformation, EditorString::kObjectTimeOutsideProject);
        return false;
    }
    const std::optional<ObjectPlacement> placed = ComputePlacement(time, object);
    const std::optional<ClipSpan> clip = placed ? ClipOfId(placed->clipId) : std::nullopt;
    if (!placed || !clip || clip->Length() < FadeStep::kHundredMs)
        return false;
    // The owner is set along with the times because they count from that clip's start.
    object.ownerItemId = placed->clipId;
    object.SetStart(placed->start);
    object.SetEnd(placed->end);
    object.leadIn = placed->fadeIn;
    object.tailLength = placed->fadeOut;
    for (const OverlayObject* other : ListedObjects()) {
        if (other == &object || other->lane != object.lane)
            continue;
        if (SpansOverlap(object.GetStartOffset(), object.GetEndOffset(), other->GetStartOffset(),
                         other->GetEndOffset())) {
            // The loop has to end here, because its test reads the lane just changed.
            object.lane = -1;
            if (laneReset)
                *laneReset = true;
            break;
        }
    }
    m_model.SyncObjectItems();
    return true;
}

// Acts only when the fade reaches the clip's start. An object starting 250 ms into its clip is
// then left with 200 ms of fade.
void OverlayPlacementRules::ClampFadeInToClip(OverlayObject& object) const
{
    const std::optional<ClipSpan> clip = ClipOfId(object.ownerItemId);
    if (clip && object.GetStartOffset() <= clip->start)
        object.leadIn = std::max<int64_t>(0, FadeStep::Floor100(object.GetStart() - clip->start));
}

void OverlayPlacementRules::ClampFadeOutToClip(OverlayObject& object) const
{
    const std::optional<ClipSpan> clip = ClipOfId(object.ownerItemId);
    if (clip && object.GetEndOffset() >= clip->end)
        object.tailLength = std::max<int64_t>(0, FadeStep::Floor100(clip->end - object.GetEnd()));
}

void OverlayPlacementRules::ClampFadeInToNeighbours(OverlayObject& object) const
{
    for (const OverlayObject* other : ListedObjects()) {
        if (other == &object || other->lane != object.lane)
            continue;
        // A neighbour whose outer end lies 350 ms before the object's start leaves 300 ms of fade;
        // one reaching past the start leaves none.
        if (other->GetEndOffset() > object.GetStartOffset() && other->GetStartOffset() < object.GetStart())
            object.leadIn = std::max<int64_t>(0, FadeStep::Floor100(object.GetStart() - other->GetEndOffset()));
    }
}

// Mirrors ClampFadeInToNeighbours: the gap from the object's end to the neighbour's outer start,
// rounded down, becomes the fade out.
void OverlayPlacementRules::ClampFadeOutToNeighbours(OverlayObject& object) const
{
    for (const OverlayObject* other : ListedObjects()) {
        if (other == &object || other->lane != object.lane)
            continue;
        if (other->GetStartOffset() < object.GetEndOffset() && other->GetStartOffset() > object.GetEnd())
            object.tailLength = std::max<int64_t>(0, FadeStep::Floor100(other->GetStartOffset() - object.GetEnd()));
    }
}

// Covers objects that are not listed too; a fade of 1250 ms becomes 1200 ms.
void OverlayPlacementRules::SnapAllFades() const
{
    for (OverlayObject* object : AllObjects()) {
        object->leadIn = FadeStep::SnapDown(object->leadIn);
        object->tailLength = FadeStep::SnapDown(object->tailLength);
    }
}
