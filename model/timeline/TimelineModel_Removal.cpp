// Taking items out: an item with the transitions beside it, its linked audio and what
// hangs on it; moving a main-stream clip to another place in the storyboard order;
// dropping transitions that no longer stand between two clips; emptying the model;
// and bringing audio items and the renderer up to date afterwards.
#include "model/media/RecordingNumber.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <algorithm>

void TimelineModel::RemoveItemAttachments(int id)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    // The lists are walked from the back, so removing an entry does not move the ones still to be
    // checked.
    for (int index = static_cast<int>(renderer->zoomKeyframes.size()) - 1; index >= 0; --index)
        if (renderer->zoomKeyframes[index].ownerItemId == id)
            RemoveZoomKeyframeAt(index);
    for (int index = static_cast<int>(renderer->overlayObjects.size()) - 1; index >= 0; --index) {
        // The removal below works by id, not by index. Checking the size again keeps the index in
        // range if one call takes away more than one object.
        if (index >= static_cast<int>(renderer->overlayObjects.size()))
            continue;
        const OverlayObject* object = renderer->overlayObjects[index].get();
        if (object && object->ownerItemId == id)
            RemoveOverlayObject(object->id);
    }
    for (int index = GetMarkerCount() - 1; index >= 0; --index) {
        const TimelineMarker* marker = GetMarkerAt(index);
        if (marker && marker->ownerItemId == id)
            RemoveMarkerAt(index);
    }
    for (int index = GetAnnotationElementCount() - 1; index >= 0; --index) {
        const AnnotationElement* element = GetAnnotationElementAt(index);
        if (element && element->ownerItemId == id)
            RemoveAnnotationElementAt(index);
    }
}

// Works in a fixed order: linked audio, transitions, the item itself, then closing the gap and
// renumbering. Returns 0 even when the id is unknown. With reflow 0 the caller can remove several
// items and reflow once, as RelinkMissingMedia does with its removals.
int TimelineModel::RemoveItemWithTransitions(int id, int reflow, const std::vector<int>* streams, int withLinkedAudio)
{
    if (!Find(id))
        return 0;
    int audioStream = -1, audioNumber = 0;
    if (withLinkedAudio) {
        for (const auto& [otherId, item] : m_items) {
            const bool linked = (item->stream == StreamMainAudio && m_stream1AsVideo) ||
                                (item->stream == StreamSecondAudio && m_stream7Linked);
            // Linked audio carries the id of its video clip in lane.
            if (linked && item->lane == id) {
                audioStream = item->stream;
                audioNumber = item->reference;
                RemoveItemRecord(otherId);
                // The loop must end here, since the removal has changed the map it runs over. One
                // linked item is removed per clip.
                break;
            }
        }
    }
    const TimelineItem* removed = Find(id);
    const int number = removed->reference;
    const int stream = removed->stream;
    if (stream == StreamMainVideo) {
        // Both neighbours are looked up before the first one is deleted, so that deletion cannot
        // affect the second lookup. A negative id means there is no transition on that side.
        for (const int transition : {FindTransitionAfter(id), FindTransitionBefore(id)})
            if (transition >= 0)
                DeleteItem(0, transition, 1, streams, 1);
    }
    // The transition deletes rippled the stream: A's times are read only now, so the
    // ripple below closes exactly the gap A leaves.
    TimelineItem* item = Find(id);
    const int64_t start = item->start;
    const int64_t end = item->end;

    if (item->HasFlag(ItemFlagRecording)) {
        const int recording = ParseRecordingNumber(item->path);
        if (recording >= 0)
            DropRecordingRecord(recording);
        if (stream == StreamMainVideo) {
            const int64_t length = end - start;
            for (const int other : {StreamSecondVideo, StreamSecondAudio, StreamMainAudio, StreamAudio,
                                    StreamExtraAudio}) {
                std::vector<int> ids;
                ListItemIdsOfStream(other, &ids);
                const TimelineItem* previous = nullptr;
                for (const int otherId : ids) {
                    TimelineItem* moving = Find(otherId);
                    if (moving->start >= end) {
                        int64_t shift = -length;
                        // An item moves up by the length of the recording, but not into the one
                        // before it, which has already been moved. With a length of 3000, an item
                        // at 10000 would go to 7000; if the previous one ends at 9000, it moves by
                        // 1000 instead.
                        if (previous && moving->start - length < previous->end)
                            shift = -(moving->start - previous->end);
                        moving->start = moving->start + shift;
                        moving->end = moving->end + shift;
                    }
                    previous = moving;
                }
            }
        }
    }
    RemoveItemRecord(id);

    if (stream == StreamMainVideo || stream == StreamTransition || (audioStream >= 0 && stream == audioStream)) {
        const int64_t length = end - start;
        for (const auto& [otherId, other] : m_items) {
            const bool follows = other->stream == stream ||
                                 (stream == StreamMainVideo && other->stream == StreamTransition) ||
                                 (audioStream >= 0 && other->stream == audioStream);
            // What starts at or after the removed item moves up by its length: after removing 2000
            // to 5000, an item at 5000 starts at 2000. The removed record is already out of the
            // map and is not shifted itself.
            if (follows && other->start >= start) {
                other->start -= length;
                other->end -= length;
            }
        }
    }
    for (const auto& [otherId, other] : m_items) {
        // References are kept as numbers without gaps: when number 3 goes, 4 becomes 3. The linked
        // audio stream is closed up by its own number below.
        if (IsMediaStream(stream) && other->stream == stream && other->reference > number)
            --other->reference;
        if (audioStream >= 0 && other->stream == audioStream && other->reference > audioNumber)
            --other->reference;
    }

    if (stream == StreamMainVideo)
        RemoveItemAttachments(id);
    // The item may have stood in the missing-media list.
    m_missingMediaItems.erase(std::remove(m_missingMediaItems.begin(), m_missingMediaItems.end(), id),
                              m_missingMediaItems.end());
    UpdateDuration();
    SyncObjectItems();
    if (reflow)
        ReflowTimeline({.refreshFormat = true});
    return 0;
}

// The target is an insertion place counted before the clip is taken out, so it drops by one for a
// move to the right. With three clips, moving index 0 to target 3 makes it the last one. Nothing
// is changed when guard is set or a place is out of range.
HResult TimelineModel::MoveClipToIndex(int guard, int index, int target)
{
    if (guard)
        return E_FAIL;
    std::vector<int> clips;
    ListItemIdsOfStream(StreamMainVideo, &clips);
    const int count = static_cast<int>(clips.size());
    const bool earlier = index >= target;
    if (!earlier)
        --target;
    if (index < 0 || index >= count || target < 0 || target >= count)
        return E_INVALIDARG;
    const TimelineItem* moving = Find(clips[index]);
    const TimelineItem* other = Find(clips[target]);
    // The times are copied because the loop below changes these same items.
    const int64_t xs = moving->start, xe = moving->end, ys = other->start, ye = other->end;
    const int64_t length = xe - xs;
    // The moved clip jumps to the far side of the span, and what lies between shifts by its
    // length. With clips at 0 to 100, 100 to 300 and 300 to 600, moving the last to the front
    // shifts it by -300 and the other two by 300.
    const int64_t spanStart = std::min(xs, ys), spanEnd = std::max(xe, ye);
    for (const auto& [id, item] : m_items) {
        const bool takesPart = item->stream == StreamMainVideo || item->stream == StreamTransition ||
                               (item->stream == StreamMainAudio && m_stream1AsVideo);
        if (!takesPart || !(item->start < spanEnd && item->end > spanStart))
            continue;
        int64_t shift;
        // What starts with the moved clip (its linked audio) moves with it.
        if (item->start == xs)
            shift = earlier ? ys - xs : ye - length - xs;
        else
            shift = earlier ? length : -length;
        item->start = item->start + shift;
        item->end = item->end + shift;
    }
    RemoveRedundantTransitions();
    SyncObjectItems();
    return S_OK;
}

// A transition goes when it lacks a clip on one side, or when it stands between the same two clips
// as the one before it in the list; of such a pair the first stays. The ids are copied first, so
// deleting does not disturb the loop.
void TimelineModel::RemoveRedundantTransitions()
{
    std::vector<int> transitions;
    ListItemIdsOfStream(StreamTransition, &transitions);
    int previousBefore = -1, previousAfter = -1;
    for (const int id : transitions) {
        const int before = FindClipBefore(id, true);
        const int after = FindClipAfter(id, false);
        if (before < 0 || after < 0 || (before == previousBefore && after == previousAfter))
            DeleteItem(0, id, 1, nullptr, 1);
        if (before >= 0 && after >= 0) {
            previousBefore = before;
            previousAfter = after;
        }
    }
}

void TimelineModel::RemoveAllItems(bool releaseMedia)
{
    ItemMap items = std::move(m_items);
    // The items are moved out and the map is emptied before they are destroyed, so the model
    // already counts as empty while media objects are being released.
    m_items.Clear();
    for (const auto& [id, item] : items)
        if (releaseMedia)
            item->media.reset();
    // Copies handed to the renderer share media objects: without the release flag the
    // items only let go of their reference.
    items.Clear();
    // Numbering starts again, so ids kept from before may later stand for other items.
    m_nextItemId = 0;
}

void TimelineModel::Clear(bool releaseMedia)
{
    RemoveAllItems(releaseMedia);
    m_largestFrameRate = 0.0;
    m_duration = 0;
    m_replacedPaths.clear();
    m_replacementPaths.clear();
    m_searchFolders.clear();
    m_mediaPaths.clear();
    m_mediaPathSet.clear();
    // This list holds item ids. As numbering restarts, ids left in it would mark new items as
    // missing.
    m_missingMediaItems.clear();
    m_markPositions.clear();
}

// The mask picks streams by bit: 1, 2, 4 and 8 in the order tested below. A start of -1 takes the
// whole timeline, and an end of -1 takes the items that lie over the single point start.
int TimelineModel::RefreshAudioItems(int mask, int64_t start, int64_t end)
{
    auto selected = [mask](int stream) {
        return (stream == StreamMainAudio && (mask & 1)) || (stream == StreamAudio && (mask & 2)) ||
               (stream == StreamSecondAudio && (mask & 4)) || (stream == StreamExtraAudio && (mask & 8));
    };
    std::vector<int> ids;
    for (const auto& [id, item] : m_items) {
        if (!item->media || !selected(item->stream))
            continue;
        if (start != -1) {
            // An item counts if it holds the start, holds the end, or lies wholly within the
            // range. Touching is not enough: for 100 to 200, items at 50 to 100 and at 200 to 300
            // are left out.
            const bool inside = end == -1 ? item->start <= start && start < item->end
                                          : (item->start <= start && start < item->end) ||
                                                (item->start < end && end <= item->end) ||
                                                (start <= item->start && item->end <= end);
            if (!inside)
                continue;
        }
        ids.push_back(id);
    }
    for (const int id : ids) {
        ReregisterItemMedia(id);
        ApplySegmentsToMedia(id);
    }
    return 0;
}

// When direct is set, updateWord is ignored and 0 is passed. Having no renderer counts as success,
// and the audio can still be refreshed.
HResult TimelineModel::UpdateRenderer(int updateWord, int64_t start, int64_t end, int refreshAudio, int direct)
{
    HResult result = S_OK;
    RendererSurface* renderer = GetRenderer();
    if (renderer)
        result = direct ? renderer->Update(0) : renderer->Update(updateWord);
    // The mask 255 covers all four audio streams. The range limits the audio refresh alone; the
    // renderer does not receive it. Combining with |= keeps a failure reported by the renderer.
    if (refreshAudio)
        result |= RefreshAudioItems(255, start, end);
    return result;
}
