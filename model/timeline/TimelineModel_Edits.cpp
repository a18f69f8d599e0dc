// The elementary edits: time inserted into or taken out of a stream, cuts, deleting,
// lengthening, moving and re-ranging items, and removing items and overlay objects.
// They keep the duration, the overlay-object items and (for delete and length
// changes) the captions right; renumbering and the renderer wait for the reflow.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <algorithm>
#include <optional>

// Finds the duration afresh as the latest end of any item, or 0 for an empty model. Edits that can
// shorten the timeline need this full walk, because comparing with the old duration could only
// ever raise it.
void TimelineModel::UpdateDuration()
{
    int64_t duration = 0;
    for (const auto& [id, item] : m_items)
        duration = std::max(duration, item->end);
    m_duration = duration;
}

// Copies the times of the overlay objects to the timeline items that stand for them, so an
// object's own offsets are what counts. Edits call it after moving owners or objects. It does
// nothing during a reflow, and an item whose object is not found keeps its times. The result is 0
// in each case.
int TimelineModel::SyncObjectItems()
{
    if (m_reflowBusy)
        return 0;
    // This comes before the early return for a model without objects, so marker positions are
    // renewed there too.
    if (!m_updatePending)
        RebuildMarkPositions();
    int count = 0;
    CountOverlayObjects(&count, 0xFFFF);
    if (count == 0)
        return 0;
    for (const auto& [id, item] : m_items) {
        if (item->stream != StreamOverlayObject)
            continue;
        OverlayObject* object = nullptr;
        if (Succeeded(GetOverlayObject(item->reference, &object))) {
            item->start = object->GetStartOffset();
            item->end = object->GetEndOffset();
        }
    }
    return 0;
}

// Rebuilds the list of marker positions in timeline order, each with its position in the owner's
// source. A marker without an owner keeps its timeline time as source position.
void TimelineModel::RebuildMarkPositions()
{
    if (m_reflowBusy)
        return;
    m_markPositions.clear();
    for (int index = GetMarkerCount() - 1; index >= 0; --index) {
        const TimelineMarker* marker = GetMarkerAt(index);
        if (!marker)
            continue;
        MarkPosition entry;
        entry.timelineTime = marker->GetTime();
        entry.ownerId = marker->ownerItemId;
        entry.sourcePosition = entry.timelineTime;
        if (const TimelineItem* owner = Find(marker->ownerItemId)) {
            int64_t u = entry.timelineTime - owner->start + owner->outerIn;
            // Cuts are undone last to first, because AddItemCut appends them and each was measured
            // on the item as earlier cuts had left it. After a cut of 1000 to 2000 and then one of
            // 500 to 800, a u of 900 becomes 1200 and then 2200.
            for (auto segment = owner->segments.rbegin(); segment != owner->segments.rend(); ++segment)
                if ((*segment)->type == SegmentCut && u >= (*segment)->start)
                    u = u + (*segment)->end - (*segment)->start;
            entry.sourcePosition = u;
            entry.ownerStart = owner->start;
        }
        // Goes in front of the first entry that is not earlier. As markers are walked from last to
        // first, markers at the same time end up in index order.
        auto at = std::find_if(m_markPositions.begin(), m_markPositions.end(),
                               [&](const MarkPosition& placed) { return placed.timelineTime >= entry.timelineTime; });
        m_markPositions.insert(at, entry);
    }
}

// Chooses between the two kinds of shift. Packing needs the caller's wish, a suitable stream and
// at least one nonzero track index in the renderer. Main audio is unsuitable while it is tied to
// the video, as its items then follow their clips.
bool TimelineModel::ChoosesPackingShift(int stream, int pack) const
{
    if (!pack)
        return false;
    const bool packable = stream == StreamAudio || stream == StreamExtraAudio || stream == StreamSecondVideo ||
                          stream == StreamSecondAudio || (stream == StreamMainAudio && !m_stream1AsVideo);
    const RendererSurface* renderer = GetRenderer();
    if (!packable || !renderer)
        return false;
    return renderer->mainAudioTrackIndex != 0 || renderer->stream2AudioTrackIndex != 0 ||
           renderer->stream12AudioTrackIndex != 0 || renderer->stream7AudioTrackIndex != 0 ||
           renderer->secondVideoTrackIndex != 0;
}

// Shifts the items starting at or after position by length, which may be negative. Transitions go
// with the main video. An item that lies across position stays.
void TimelineModel::PlainShift(int stream, int64_t position, int64_t length)
{
    for (const auto& [id, item] : m_items) {
        const bool inStream = item->stream == stream || (stream == StreamMainVideo && item->stream == StreamTransition);
        if (!inStream || item->start < position)
            continue;
        const int64_t newStart = item->start + length;
        // An item that would land before zero is left where it was instead of being stopped at
        // zero.
        if (newStart < 0)
            continue;
        item->start = newStart;
        item->end = std::max(item->end + length, newStart);
    }
}

// Common entry for inserting or removing time in one stream. Returns false for a locked stream,
// with nothing changed. A length of 0 succeeds at once, without renewing the duration or the
// object items.
bool TimelineModel::ShiftStream(int stream, int64_t position, int64_t length, int pack)
{
    if (IsStreamLocked(stream))
        return false;
    if (length == 0)
        return true;
    if (!ChoosesPackingShift(stream, pack)) {
        PlainShift(stream, position, length);
    } else if (!PackingShift(stream, position, length)) {
        return false;
    }
    UpdateDuration();
    SyncObjectItems();
    return true;
}

// Shifts like PlainShift, then lets gaps absorb inserted time. Inserting 500 at 1000 takes items
// at 1000 to 2000 and 2300 to 3000 first to 1500 and 2800; the second then moves back to 2500, the
// end of the first, so it has moved by 200 in all.
bool TimelineModel::PackingShift(int stream, int64_t position, int64_t length)
{
    const int64_t endPosition = position + length;
    PlainShift(stream, position, length);

    // Later items move back only as far as the items before them allow: gaps in the
    // stream absorb the inserted time.
    std::optional<int64_t> p, q;
    if (length > 0) {
        p = position;
        q = endPosition;
    }
    // Each pass settles at most one item, so as many passes as the stream has items are enough.
    const int passes = GetItemCount(stream);
    for (int pass = 0; pass < passes; ++pass) {
        TimelineItem* candidate = nullptr;
        for (const auto& [id, item] : m_items) {
            if (item->stream != stream)
                continue;
            // For inserted time the items are taken from the earliest onwards, for removed time
            // from the latest backwards.
            if (length > 0) {
                if (item->start > *p && (!candidate || item->start < candidate->start))
                    candidate = item;
            } else if ((!p || item->start < *p) && (!candidate || item->start > candidate->start)) {
                candidate = item;
            }
        }
        if (!candidate || candidate->start < position)
            continue;
        const int64_t start = candidate->start;
        int64_t delta = 0;
        if (length > 0) {
            // The item goes back to its place before the shift, or to the end of the item before
            // it if that is later.
            delta = std::max(start - length, *q) - start;
        } else {
            const bool covers = start <= position && position < candidate->end;
            if (covers)
                delta = 0;
            else if (!p)
                delta = -length;
            else
                delta = std::min(start - length, *p) - start;
        }
        if (start + delta >= 0) {
            candidate->start = start + delta;
            candidate->end = candidate->end + delta;
        }
        // q takes the end after the move, which limits the next item. p keeps the start from
        // before the move, so that the next pass finds the following item and not this one again.
        q = candidate->end;
        p = start;
    }
    return true;
}

// Records a cut, given relative to the item, and shortens the item by its length. Later items are
// not moved. With an outerIn of 200, a cut of 500 to 900 is stored as 700 to 1100 and the end
// comes 400 earlier.
bool TimelineModel::AddItemCut(int id, int64_t from, int64_t to, int flags)
{
    TimelineItem* item = Find(id);
    if (!item)
        return false;
    // Items with one of these flags store the positions as given, without outerIn, and mark the
    // cut with FlagKeep.
    if (item->HasFlag(ItemFlagAsIsUnbound | ItemFlagAsIs | ItemFlagRecording)) {
        flags |= CutSegment::FlagKeep;
    } else {
        from += item->outerIn;
        to += item->outerIn;
    }
    // Appending matters: RebuildMarkPositions relies on the segments being in the order the cuts
    // were made.
    item->segments.push_back(std::make_unique<CutSegment>(from, to, flags));
    item->end = item->end - (to - from);
    UpdateDuration();
    return true;
}

// Turns a range relative to the item into timeline times and leaves the deletion to the renderer.
// Without a renderer nothing is deleted and the result is E_FAIL. For the two second streams the
// last argument is fixed and option3 has no effect.
HResult TimelineModel::DeleteItemRange(int id, int64_t from, int64_t to, int option1, int option2, int option3)
{
    const TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    from = item->start + from;
    to = item->start + to;
    HResult result = E_FAIL;
    if (RendererSurface* renderer = GetRenderer()) {
        if (item->stream == StreamSecondVideo)
            result = renderer->DeleteRange(StreamSecondVideo, from, to, option1, option2, 0);
        else if (item->stream == StreamSecondAudio)
            result = renderer->DeleteRange(StreamSecondAudio, from, to, option1, option2, 1);
        else
            result = renderer->DeleteRange(item->stream, from, to, option1, option2, option3);
    }
    SyncObjectItems();
    return result;
}

// Moves the items of a stream that start at or after from. Each item is compared with the already
// moved one before it, so the order of the listed ids matters.
void TimelineModel::RippleFollowingStream(int stream, int64_t from, int64_t delta)
{
    std::vector<int> ids;
    ListItemIdsOfStream(stream, &ids);
    const TimelineItem* previous = nullptr;
    for (size_t index = 0; index < ids.size(); ++index) {
        TimelineItem* item = Find(ids[index]);
        if (item->start >= from) {
            int64_t move = delta;
            // Pulled left, an item stops at the end of the one before it.
            if (delta < 0 && index > 0 && previous && item->start + delta < previous->end)
                move = previous->end - item->start;
            item->start = item->start + move;
            item->end = item->end + move;
        }
        previous = item;
    }
}

// Closes the gap an item leaves and removes the item if asked; with remove at zero only the
// following items move. Main audio follows if no list is given, or if it is tied to the video and
// listed.
HResult TimelineModel::DeleteItem(int /*ignored*/, int id, int remove, const std::vector<int>* streams, int ripple)
{
    const TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    const bool followStream1 =
        !streams || (m_stream1AsVideo && std::find(streams->begin(), streams->end(), StreamMainAudio) != streams->end());
    if (!ripple && !followStream1) {
        // Nothing ripples; a removal that was asked for still happens, so success is
        // never reported for an item that stays.
        return remove ? RemoveItemById(id) : S_OK;
    }
    // Negative on purpose, as it is used as a shift to the left: for an item at 2000 to 5000 it is
    // -3000, which brings a clip at 5000 to 2000.
    const int64_t length = item->start - item->end;
    const int64_t itemEnd = item->end;
    if (length != 0) {
        ShiftCaptions(itemEnd, length);
        if (ripple)
            ShiftStream(StreamMainVideo, itemEnd, length, 0);
        if (followStream1)
            RippleFollowingStream(StreamMainAudio, itemEnd, length);
        SyncObjectItems();
    }
    return remove ? RemoveItemById(id) : S_OK;
}

HResult TimelineModel::RemoveItemById(int id)
{
    TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    RemoveItemRecord(id);
    SyncObjectItems();
    return S_OK;
}

// Removes an item with its media and media records but does not renew object items or the
// duration; that is up to the caller. m_removingItem is set for the whole of the removal.
void TimelineModel::RemoveItemRecord(int id)
{
    m_removingItem = true;
    if (TimelineItem* item = Find(id))
        item->media.reset();
    m_items.Take(id);
    // The records are kept by item id outside the item, so they would otherwise outlive it.
    if (RendererSurface* renderer = GetRenderer())
        std::erase_if(renderer->mediaRecords, [id](const auto& record) { return record && record->itemId == id; });
    m_removingItem = false;
}

// Changes an item's length at its end and moves what follows by the difference. Going from 3000 to
// 2000 with the old end at 5000 brings the next clip from 5000 to 4000.
HResult TimelineModel::SetItemLength(int id, int64_t length, const std::vector<int>* streams)
{
    TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    const int64_t oldLength = item->end - item->start;
    const int64_t delta = length - oldLength;
    // Kept before the end is overwritten, because the following items are recognised by the old
    // end.
    const int64_t oldEnd = item->end;
    item->end = item->start + length;
    if (delta != 0) {
        ShiftStream(StreamMainVideo, oldEnd, delta, 0);
        // These streams follow if listed, or if there is no list. When pulled left they stop at
        // the item before them, whereas the main video moves by the full difference.
        for (int stream : {StreamSecondVideo, StreamSecondAudio, StreamMainAudio, StreamAudio, StreamExtraAudio}) {
            if (!streams || std::find(streams->begin(), streams->end(), stream) != streams->end())
                RippleFollowingStream(stream, oldEnd, delta);
        }
        ShiftCaptions(oldEnd, delta);
    }
    UpdateDuration();
    SyncObjectItems();
    return S_OK;
}

// Moves an item to a new start with its length unchanged. For an object item, start means the
// start of the lead-in.
void TimelineModel::MoveItemTo(int id, int64_t start)
{
    TimelineItem* item = Find(id);
    if (!item)
        return;
    const int64_t delta = start - item->start;
    if (delta == 0)
        return;
    if (item->stream != StreamOverlayObject) {
        item->start = item->start + delta;
        item->end = item->end + delta;
        UpdateDuration();
        SyncObjectItems();
        return;
    }
    // An object item moves its object inside the owner item.
    OverlayObject* object = nullptr;
    if (Failed(GetOverlayObject(item->reference, &object)))
        return;
    const TimelineItem* owner = Find(object->ownerItemId);
    if (!owner)
        return;
    // The lead-in cannot begin before the owner does. With an owner at 1000 and a lead-in of 200,
    // a start of 1500 gives a core start of 700, and a start of 800 gives 200.
    const int64_t coreStart = std::max(start - owner->start + object->leadIn, object->leadIn);
    // The length has to be read before SetStart changes the object.
    const int64_t coreLength = object->GetEnd() - object->GetStart();
    object->SetStart(coreStart);
    object->SetEnd(std::max(coreStart + coreLength, coreStart));
    item->start = object->GetStartOffset();
    item->end = object->GetEndOffset();
}

// Sets both ends of an item. Unchanged times give S_FALSE, except for object items and
// transitions, which go through the whole method regardless. An object's range includes its
// lead-in and tail and is held inside its owner.
HResult TimelineModel::SetItemRange(int id, int64_t start, int64_t end, int free)
{
    TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    if ((start - item->start) == 0 && (end - item->end) == 0 && item->stream != StreamOverlayObject &&
        item->stream != StreamTransition)
        return S_FALSE;
    if (item->stream != StreamOverlayObject) {
        item->start = start;
        item->end = end;
        UpdateDuration();
        return S_OK;
    }
    OverlayObject* object = nullptr;
    if (Failed(GetOverlayObject(item->reference, &object)))
        return E_FAIL;
    const TimelineItem* owner = Find(object->ownerItemId);
    if (!owner)
        return E_FAIL;
    const int64_t ownerLength = owner->end - owner->start;
    const int64_t outerStart = std::max<int64_t>(start - owner->start, 0);
    const int64_t outerEnd = std::min(end - owner->start, ownerLength);
    // With an owner at 1000 to 5000, a lead-in of 200 and a tail of 300, a range of 500 to 6000 is
    // held to offsets 0 to 4000 and gives a core of 200 to 3700.
    int64_t coreStart = object->leadIn + outerStart;
    int64_t coreEnd = outerEnd - object->tailLength;
    // When the fades alone are longer than the owner, they are shortened to fit and the object
    // takes up the owner's whole length.
    if (coreEnd <= coreStart && object->leadIn + object->tailLength > ownerLength) {
        int64_t leadIn = object->leadIn, tail = object->tailLength;
        ClampFadeLengths(&leadIn, &tail, ownerLength);
        object->leadIn = leadIn;
        object->tailLength = tail;
        coreStart = leadIn;
        coreEnd = ownerLength - leadIn - tail;
    }
    if (!free) {
        // Stop at the next object of the same lane on the same owner.
        const int64_t ownerIn = owner->outerIn;
        // The end can only get smaller from one neighbour to the next, so the nearest one decides
        // whatever the list order. Objects whose core starts no later than this one's are ignored.
        for (int index = 0;; ++index) {
            OverlayObject* other = nullptr;
            if (Failed(GetOverlayObjectAt(index, &other)))
                break;
            if (other == object || other->ownerItemId != object->ownerItemId || other->lane != object->lane)
                continue;
            if (other->coreStart <= ownerIn + coreStart)
                continue;
            // Stored core times include the owner's outerIn, hence its part in the sums. With
            // ownerIn 0, a tail of 300 and a neighbour whose core starts at 3000 after a lead-in
            // of 200, the core must end by 2500, so the tail ends at 2800 where that lead-in
            // begins.
            if (ownerIn + object->tailLength + coreEnd > other->coreStart - other->leadIn)
                coreEnd = other->coreStart - ownerIn - object->tailLength - other->leadIn;
        }
    }
    object->SetStart(coreStart);
    // If the neighbour leaves no space, the core becomes empty instead of ending before it starts.
    object->SetEnd(std::max(coreEnd, coreStart));
    item->start = object->GetStartOffset();
    item->end = object->GetEndOffset();
    UpdateDuration();
    return S_OK;
}

// Takes an object out of the renderer's list. The removal options decide whether its timeline item
// goes too and whether the object is destroyed or kept.
HResult TimelineModel::RemoveOverlayObject(int objectId, OverlayRemoval removal)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer || renderer->overlayObjects.empty())
        return E_FAIL;
    auto& objects = renderer->overlayObjects;
    auto found = std::find_if(objects.begin(), objects.end(),
                              [objectId](const auto& object) { return object && object->id == objectId; });
    if (found == objects.end())
        return E_FAIL;
    if (((*found)->kind & OverlayObject::KindOwned) && removal.removeItem) {
        // The walk must stop right after the removal, which changes the collection being walked.
        for (const auto& [id, item] : m_items) {
            if (item->stream == StreamOverlayObject && item->reference == objectId) {
                RemoveItemRecord(id);
                break;
            }
        }
    }
    // Declared outside the locked block so that the lock covers just the change to the list, and
    // an object to be destroyed goes after the lock is released.
    std::unique_ptr<OverlayObject> taken;
    {
        std::lock_guard<std::mutex> lock(renderer->captionLock);
        taken = std::move(*found);
        objects.erase(found);
    }
    // A caller that keeps the object still holds a pointer to it: the model keeps it
    // alive for as long as the model lives.
    if (!removal.destroy)
        m_detachedObjects.push_back(std::move(taken));
    return S_OK;
}

// The key is stored in the renderer even when there is no compositor at the moment; an existing
// one gets it at once.
void TimelineModel::SetCompositorKey(int on, uint32_t colour)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    renderer->compositorKeyOn = on;
    renderer->compositorKeyColour = colour;
    if (std::shared_ptr<CompositorFilter> compositor = renderer->QueryCompositor())
        compositor->SetKey(on, colour);
}
