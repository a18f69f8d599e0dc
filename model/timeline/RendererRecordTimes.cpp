/*
 * Moves the renderer's records from media-length times to the times at which speed-changed clips
 * show them, and keeps a copy for the way back. CopyRendererTimes with Save must run before
 * ApplyClipSpeedsToRenderer, which overwrites the live times and owners; Restore then undoes that.
 * In between, each record is made absolute, transitions are shifted, and the clips are walked with
 * a running shift that places the records. The returned status combines only the transition
 * rebuilds; results of the track and source calls are not part of it.
 */
#include "model/timeline/RendererRecordTimes.h"

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The length after playing at speed, cut toward zero: 1000 at 2.0 gives 500, at 0.5 gives 2000.
// The speed must be positive and finite, because casting an infinite or NaN result to an integer
// is undefined; IsSpeedChanged keeps other values away from here.
int64_t AtSpeed(int64_t length, double speed)
{
    return static_cast<int64_t>(std::trunc(static_cast<double>(length) * (1.0 / speed)));
}

// One record of the four lists, seen through its timeline time and owner.
struct RecordRef {
    // Copied before the record itself is detached, so ownership can still be tested afterwards.
    int owner = -1;
    // Stays fixed while clips are applied, unlike get(), which follows every move.
    int64_t timeAtStart = 0; // T
    int64_t offset = 0;      // O: from the start of the main-video clip under T
    std::function<int64_t()> get;
    std::function<void(int64_t)> set;
    OverlayObject* object = nullptr;
};

// Every record with its time on the timeline made absolute and its owner kept aside.
std::vector<RecordRef> CollectRecords(RendererSurface& renderer, TimelineModel& model)
{
    std::vector<RecordRef> records;
    for (ZoomKeyframe& keyframe : renderer.zoomKeyframes) {
        // The model is asked while the keyframe still has its owner and relative time; the
        // absolute answer then replaces both.
        keyframe.start = model.GetZoomKeyframeTime(keyframe);
        keyframe.relativeTime = 0;
        // The lambdas hold a pointer into the vector, so the keyframe list must not grow or shrink
        // while the records are in use.
        ZoomKeyframe* k = &keyframe;
        records.push_back({keyframe.ownerItemId, 0, 0, [k] { return k->start; }, [k](int64_t t) { k->start = t; }});
    }
    for (const auto& object : renderer.overlayObjects) {
        if (!object)
            continue;
        OverlayObject* o = object.get();
        RecordRef ref{o->ownerItemId, 0, 0, [o] { return o->coreStart; }, [o](int64_t t) {
                          // The end moves first because the formula needs the old start. For an
                          // object from 100 to 300 set to 250, the end becomes 300 + 250 - 100 =
                          // 450; with the start assigned first, the end would stay at 300.
                          o->coreEnd = o->coreEnd + t - o->coreStart;
                          o->coreStart = t;
                      }};
        ref.object = o;
        // Both times are read before the owner is cleared and the core times are overwritten.
        const int64_t start = o->GetStart(), end = o->GetEnd();
        o->ownerItemId = -1;
        o->coreStart = start;
        o->coreEnd = end;
        records.push_back(std::move(ref));
    }
    for (const auto& marker : renderer.markers) {
        if (!marker)
            continue;
        TimelineMarker* m = marker.get();
        const int64_t time = m->GetTime();
        records.push_back({m->ownerItemId, 0, 0, [m] { return m->time; }, [m](int64_t t) { m->time = t; }});
        m->ownerItemId = -1;
        m->time = time;
    }
    for (const auto& element : renderer.annotationElements) {
        if (!element)
            continue;
        AnnotationElement* e = element.get();
        const int64_t time = e->GetTime();
        records.push_back({e->ownerItemId, 0, 0, [e] { return e->time; }, [e](int64_t t) { e->time = t; }});
        e->ownerItemId = -1;
        e->time = time;
    }
    for (ZoomKeyframe& keyframe : renderer.zoomKeyframes)
        keyframe.ownerItemId = -1;

    const int64_t lastTime = model.GetDuration() - 1;
    for (RecordRef& record : records) {
        record.timeAtStart = record.get();
        // A record at or past the end is looked up at the last time instead, so it still finds the
        // last clip. With a duration of 1000 and a last clip starting at 600, a record at 1000 is
        // looked up at 999 and gets offset 400. Without a clip the offset is 0.
        const int clip = model.FindItemAtOrEndingAt(std::min(record.timeAtStart, lastTime), StreamMainVideo);
        TimelineItem* item = nullptr;
        record.offset = model.FindItem(clip, &item) ? record.timeAtStart - item->start : 0;
    }
    return records;
}

HResult RebuildTransitions(RendererSurface& renderer, int stream1Follows, bool* locked)
{
    // Does not wait: a list held elsewhere ends the call with *locked false. The mutex is not
    // recursive, so RebuildTransition must not take transitionLock itself.
    std::unique_lock<std::mutex> lock(renderer.transitionLock, std::try_to_lock);
    *locked = lock.owns_lock();
    if (!*locked)
        return E_FAIL;
    // S_OK is 0 and failures have the top bit set, so the OR fails if one rebuild fails. After
    // several failures the exact code means nothing.
    HResult combined = S_OK;
    for (size_t index = 0; index < renderer.transitions.size(); ++index)
        combined |= renderer.RebuildTransition(static_cast<int>(index), 0, stream1Follows <= 0 ? -1 : 0, 1);
    return combined;
}

// The id must come from the model's own lists, since the result is dereferenced without a test.
const TimelineItem& ItemOfModel(const TimelineModel& model, int id)
{
    TimelineItem* item = nullptr;
    model.FindItem(id, &item);
    return *item;
}

bool IsSpeedChanged(const TimelineItem& item)
{
    // NaN fails the comparison with 0.0 and infinity fails isfinite, so the clips that pass have a
    // speed AtSpeed can divide by.
    return item.stream == StreamMainVideo && item.speed != 1.0 && item.speed > 0.0 && std::isfinite(item.speed);
}

} // namespace

// Save overwrites the previous saved copy, so there is one level of undo. Records added between
// Save and Restore have no saved times of their own to return to.
void CopyRendererTimes(RendererSurface& renderer, RecordTimesMode mode)
{
    const bool save = mode == RecordTimesMode::Save;
    for (ZoomKeyframe& k : renderer.zoomKeyframes) {
        if (save) {
            k.savedStart = k.start;
            k.savedEnd = k.end;
            k.savedRelativeTime = k.relativeTime;
            k.savedOwnerItemId = k.ownerItemId;
        } else {
            k.start = k.savedStart;
            k.end = k.savedEnd;
            k.relativeTime = k.savedRelativeTime;
            k.ownerItemId = k.savedOwnerItemId;
        }
    }
    for (const auto& object : renderer.overlayObjects)
        if (object)
            save ? object->SaveTimes() : object->RestoreTimes();
    for (TransitionRecord& t : renderer.transitions) {
        if (save) {
            t.savedStart = t.start;
            t.savedEnd = t.end;
        } else {
            t.start = t.savedStart;
            t.end = t.savedEnd;
        }
    }
    // Generic, because markers and annotation elements share these field names but not a type.
    const auto copy = [save](auto& record) {
        if (save) {
            record.savedTime = record.time;
            record.savedOwnerItemId = record.ownerItemId;
        } else {
            record.time = record.savedTime;
            record.ownerItemId = record.savedOwnerItemId;
        }
    };
    for (const auto& marker : renderer.markers)
        if (marker)
            copy(*marker);
    for (const auto& element : renderer.annotationElements)
        if (element)
            copy(*element);
}

HResult ApplyClipSpeedsToRenderer(RendererSurface& renderer, TimelineModel& model, int stream1Follows)
{
    // A track that is not found stays null and its steps are skipped; the records are still moved.
    std::shared_ptr<RendererTrack> videoTrack, audioTrack;
    renderer.GetTrackObject(true, renderer.mainVideoTrackIndex, &videoTrack);
    if (renderer.mainAudioTrackIndex >= 0 && stream1Follows)
        renderer.GetTrackObject(false, renderer.mainAudioTrackIndex, &audioTrack);

    bool locked = false;
    HResult combined = S_OK;
    if (!renderer.transitions.empty()) {
        // The first rebuild uses the times as they stand. A busy list returns here before a
        // record, transition or source has been changed.
        combined = RebuildTransitions(renderer, stream1Follows, &locked);
        if (!locked)
            return E_FAIL;
    }

    std::vector<RecordRef> records = CollectRecords(renderer, model);

    // The speed-changed clips in time order; stream-0 items without sound, counted
    // before each, tell where its source sits on the audio track.
    std::vector<int> mainIds;
    model.ListItemIdsOfStream(StreamMainVideo, &mainIds);
    std::vector<const TimelineItem*> clips;
    for (int id : mainIds) {
        const TimelineItem& item = ItemOfModel(model, id);
        if (IsSpeedChanged(item))
            clips.push_back(&item);
    }

    // Transitions move by the length every faster or slower clip before them gains or loses.
    for (const auto& [id, item] : model.GetItemMap()) {
        if (item->stream != StreamTransition || item->reference < 0 ||
            static_cast<size_t>(item->reference) >= renderer.transitions.size())
            continue;
        TransitionRecord& record = renderer.transitions[static_cast<size_t>(item->reference)];
        // Clips are compared with the original start, so earlier shifts do not change which clips
        // count. With a clip from 0 to 1000 at speed 2.0, a transition from 1000 to 1200 moves by
        // -500 to 500 to 700.
        const int64_t startBefore = record.start;
        for (const TimelineItem* clip : clips) {
            if (clip->start >= startBefore)
                continue;
            const int64_t length = clip->end - clip->start;
            const int64_t change = AtSpeed(length, clip->speed) - length;
            record.start = record.start + change;
            record.end = record.end + change;
        }
    }

    int64_t shift = 0;
    for (const TimelineItem* clip : clips) {
        const int64_t length = clip->end - clip->start;
        const int64_t delta = AtSpeed(length, clip->speed) - length;
        if (videoTrack)
            renderer.SetSourceSpeed(*videoTrack, clip->reference, clip->speed);
        if (stream1Follows && audioTrack) {
            // Reference 3 with one silent clip ahead becomes index 2 on the audio track.
            int silentBefore = 0;
            for (int id : mainIds) {
                const TimelineItem& before = ItemOfModel(model, id);
                if (&before == clip)
                    break;
                if (!before.HasMediaSegmentOrAudio())
                    ++silentBefore;
            }
            renderer.SetSourceSpeed(*audioTrack, clip->reference - silentBefore, clip->speed);
            if (!clip->HasMediaSegmentOrAudio())
                renderer.FillAudioTrack(*audioTrack, clip->end, delta, 2);
        }
        // The clip list holds pointers only, so the id that owners are compared with is found
        // again by address.
        int clipId = -1;
        for (int id : mainIds)
            if (&ItemOfModel(model, id) == clip)
                clipId = id;
        for (RecordRef& record : records) {
            if (record.owner == clipId) {
                // Placed from scratch, which replaces moves made by earlier clips. Say clip A runs
                // 0 to 1000 at 2.0 and clip B 1000 to 3000 at 0.5. B's record at 1500 has offset
                // 500, and shift is -500 when B is reached, so it lands at 1000 - 500 + 1000 =
                // 1500.
                record.set(clip->start + shift + AtSpeed(record.offset, clip->speed));
                if (OverlayObject* object = record.object) {
                    // Must follow set(), which has already carried the end along with the start;
                    // only the length is scaled here. An object 200 long at speed 2.0 becomes 100
                    // long.
                    object->coreEnd = object->coreStart + AtSpeed(object->coreEnd - object->coreStart, clip->speed);
                    object->leadIn = AtSpeed(object->leadIn, clip->speed);
                    object->tailLength = AtSpeed(object->tailLength, clip->speed);
                }
            } else if (record.timeAtStart > clip->start) {
                record.set(record.get() + delta);
            }
        }
        // Added last, because a clip's own start moves only by what the clips before it gained or
        // lost.
        shift = shift + delta;
    }
    if (!clips.empty())
        model.SyncObjectTimesToMarks();

    if (!renderer.transitions.empty()) {
        // Builds the transitions again at their new times. If the list is busy now, the records
        // are already moved and detached, and Restore is needed to take them back.
        combined |= RebuildTransitions(renderer, stream1Follows, &locked);
        if (!locked)
            return E_FAIL;
    }
    // 16-bit PCM at 44100 Hz in two channels, requested only when a clip's speed differs.
    if (!clips.empty())
        renderer.EnsureAudioGroup(WaveFormat::Pcm16(44100, 2), g_currentFrameRate);
    return combined;
}

void TimelineModel::SaveRendererTimes(RendererSurface& renderer)
{
    CopyRendererTimes(renderer, RecordTimesMode::Save);
}

void TimelineModel::RestoreRendererTimes(RendererSurface& renderer)
{
    CopyRendererTimes(renderer, RecordTimesMode::Restore);
}
