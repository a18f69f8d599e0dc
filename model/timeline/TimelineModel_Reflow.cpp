// The reflow that ends every edit: streams renumbered, the main stream compacted, cuts
// rounded to frames with their consequences carried to what hangs on the clip, the
// transition records rebuilt, and the renderer brought up to date with the items.
#include "model/timeline/ClipNeighbourIndex.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "model/items/TransitionTypeTable.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Within this much of one frame an item counts as a frame long.
constexpr double FrameTolerance = 1.0;

bool TakesPartInCuts(const ItemSegment& segment, bool applyCuts)
{
    if (segment.type != SegmentCut || !applyCuts)
        return false;
    return !(static_cast<const CutSegment&>(segment).flags & CutSegment::FlagKeep);
}

bool SkipsSnap(const ItemSegment& segment)
{
    return static_cast<const CutSegment&>(segment).flags & CutSegment::FlagNoSnap;
}

// What rounding one cut to frames changed: the length it gave back to the timeline,
// whether its ends moved by more than a unit, and how much media the cuts before it left.
struct CutRounding {
    int64_t given = 0;
    bool startMoved = false;
    bool endMoved = false;
    int64_t available = 0;
};

// Walks the item's cuts in order (those takesPart picks), rounds each to frames and
// keeps its end a unit short of the media the cuts before it left, and hands each
// rounding to carry, which may still move the cut's end. Cuts marked not to be
// snapped are only held inside the media when clampUnsnapped is set; otherwise they
// pass unchanged. Returns the sum of the cuts' lengths.
template <typename TakesPart, typename Carry>
int64_t RoundCutsToFrames(TimelineModel& model, TimelineItem& item, TakesPart takesPart, bool clampUnsnapped,
                          Carry carry)
{
    int64_t cutSum = 0;
    for (auto& segmentPointer : item.segments) {
        ItemSegment& segment = *segmentPointer;
        if (!takesPart(segment))
            continue;
        const bool snap = !SkipsSnap(segment);
        if (snap || clampUnsnapped) {
            const int64_t s0 = segment.start, e0 = segment.end;
            if (snap)
                model.SnapRangeToFrames(&item, &segment.start, &segment.end);
            CutRounding rounding;
            rounding.available = item.mediaDuration - cutSum;
            const int64_t e1 = std::min(segment.end, rounding.available - 1);
            segment.end = e1 != e0 ? e1 + 1 : e1;
            rounding.endMoved = std::llabs(e0 - e1) > 1;
            rounding.startMoved = std::llabs(s0 - segment.start) > 1;
            rounding.given = (e0 - s0) - (segment.end - segment.start);
            carry(segment, rounding);
        }
        cutSum = cutSum + segment.end - segment.start;
    }
    return cutSum;
}

// The usable frame rate of a model, or 0.0 when it has none.
double UsableRate(double rate)
{
    return std::isfinite(rate) && rate > 0.0 ? rate : 0.0;
}

} // namespace

int FindInBucket(const StreamBucket& bucket, int id)
{
    for (size_t index = 0; index < bucket.size(); ++index)
        if (bucket[index].id == id)
            return static_cast<int>(index);
    return -1;
}

void TimelineModel::BuildStreamBuckets(StreamBucket* main, StreamBucket* mainAudio, StreamBucket* secondVideo,
                                       StreamBucket* secondAudio, StreamBucket* audio, StreamBucket* extraAudio,
                                       StreamBucket* transitions, bool mergeTransitions) const
{
    FillStreamBuckets(m_items, main, mainAudio, secondVideo, secondAudio, audio, extraAudio, transitions,
                      mergeTransitions);
}

int TimelineModel::CompactMainStream()
{
    int result = 1;
    StreamBucket& main = m_reflowBuckets.main;
    StreamBucket& second = m_reflowBuckets.second;
    BuildStreamBuckets(&main, nullptr, &second, nullptr, nullptr, nullptr, nullptr, true);

    // Without a frame rate there is no frame to be shorter than: nothing is dropped.
    const double rate = UsableRate(GetFrameRate());
    const double frame = rate > 0.0 ? 10'000'000.0 / rate : 0.0;
    auto dropShortItems = [&](StreamBucket& bucket) {
        if (rate <= 0.0)
            return;
        std::erase_if(bucket, [&](const StreamBucketEntry& entry) {
            const double length = static_cast<double>(entry.item->end - entry.item->start);
            if (frame <= length || std::fabs(length - frame) <= FrameTolerance)
                return false;
            result = 0;
            if (entry.item->stream == StreamTransition)
                RemoveItemById(entry.id);
            else
                DropShortClip(entry.id);
            return true;
        });
    };
    dropShortItems(main);
    dropShortItems(second);

    // Each gap closes by moving everything after it back; the moves add up, so one
    // pass carries the running total instead of moving the rest once per gap. A clip's
    // linked sound goes back with it.
    int64_t closed = 0;
    std::unordered_map<int, int64_t> moved;
    for (size_t k = 0; k + 1 < main.size(); ++k) {
        TimelineItem& next = *main[k + 1].item;
        const int64_t gap = next.start - closed - main[k].item->end;
        if (gap != 0)
            result = 0;
        closed += gap;
        next.start -= closed;
        next.end -= closed;
        if (closed != 0)
            moved.emplace(main[k + 1].id, -closed);
    }
    MoveLinkedSound(moved);
    m_reflowBuckets.Clear();
    return result;
}

void TimelineModel::DropShortClip(int id)
{
    std::vector<int> sounds;
    for (const auto& [soundId, sound] : m_items)
        if (LinkedClip(*sound) == id)
            sounds.push_back(soundId);
    for (const int sound : sounds)
        RemoveItemRecord(sound);
    RemoveItemRecord(id);
}

void TimelineModel::SyncPlacementRecords()
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    for (const auto& record : renderer->mediaRecords) {
        const TimelineItem* clip = record ? Find(record->itemId) : nullptr;
        if (!clip || clip->stream != StreamSecondVideo)
            continue;
        int64_t start = clip->start, end = clip->end;
        MapRange(&start, &end);
        record->firstTime = start;
        record->secondTime = end;
        record->sourceWidth = clip->width;
        record->sourceHeight = clip->height;
    }
}

void TimelineModel::ShiftAttachmentsForCut(int itemId, const TimelineItem& item, int64_t segmentStart,
                                           int64_t segmentEnd, int64_t shift, bool endMoved)
{
    for (int index = 0; index < GetMarkerCount(); ++index) {
        TimelineMarker* marker = GetMarkerAt(index);
        if (marker && marker->ownerItemId == itemId && marker->GetTime() - item.start > segmentStart)
            marker->SetTime(marker->GetTime() + shift);
    }
    for (int index = 0; index < GetAnnotationElementCount(); ++index) {
        AnnotationElement* element = GetAnnotationElementAt(index);
        if (element && element->ownerItemId == itemId && element->GetTime() - item.start > segmentStart)
            element->SetTime(element->GetTime() + shift);
    }
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    for (ZoomKeyframe& keyframe : renderer->zoomKeyframes)
        if (keyframe.ownerItemId == itemId && keyframe.start > segmentStart)
            keyframe.start = keyframe.start + shift;

    const int64_t objectShift = shift - (endMoved ? 1 : 0);
    for (const auto& object : renderer->overlayObjects) {
        if (!object || object->ownerItemId != itemId)
            continue;
        if (object->coreStart > segmentStart) {
            object->coreStart = object->coreStart + objectShift;
            object->coreEnd = object->coreEnd + objectShift;
        } else if (object->coreStart < segmentStart && object->coreEnd > segmentStart && object->coreEnd < segmentEnd) {
            object->coreEnd = object->coreEnd + objectShift;
        }
    }
    // Objects a cut made shorter than a frame go, together with their items.
    const double rate = UsableRate(GetFrameRate());
    if (rate <= 0.0)
        return;
    const int64_t frame = static_cast<int64_t>(10'000'000.0 * (1.0 / static_cast<float>(rate)));
    for (size_t index = 0; index < renderer->overlayObjects.size();) {
        const OverlayObject* object = renderer->overlayObjects[index].get();
        if (object && (object->coreEnd - object->coreStart) < frame) {
            const int objectItem = FindObjectItem(object->id);
            if (objectItem >= 0 && RemoveOverlayObjectItem(objectItem))
                continue;
        }
        ++index;
    }
}

void TimelineModel::ApplyStream0Cuts(TimelineItem& item, StreamBucket& bucket, size_t index, int64_t* offset,
                                     bool applyCuts)
{
    const int id = bucket[index].id;
    const auto takesPart = [applyCuts](const ItemSegment& segment) { return TakesPartInCuts(segment, applyCuts); };
    const auto carry = [&](ItemSegment& segment, const CutRounding& rounding) {
        *offset = *offset + rounding.given;
        const int64_t shift = rounding.given + (rounding.endMoved ? 1 : 0);
        if (rounding.startMoved || rounding.endMoved) {
            ShiftAttachmentsForCut(id, item, segment.start, segment.end, shift, rounding.endMoved);
            item.end = item.end + shift - (rounding.endMoved ? 1 : 0);
        }
        // A cut reaching past the media's end gives the rest back to the timeline.
        if (rounding.available < segment.end) {
            const int64_t excess = segment.end - rounding.available;
            segment.end = rounding.available;
            item.end = item.end + excess;
            for (size_t later = index + 1; later < bucket.size(); ++later) {
                bucket[later].item->start = bucket[later].item->start + excess;
                bucket[later].item->end = bucket[later].item->end + excess;
            }
        }
    };
    const int64_t cutSum = RoundCutsToFrames(*this, item, takesPart, true, carry);
    if (!item.HasFlag(ItemFlagAsIsUnbound | ItemFlagAsIs | ItemFlagRecording)) {
        const int64_t mediaLength = item.mediaOut - item.mediaIn - cutSum;
        const int64_t timelineLength = item.end - item.start;
        if (timelineLength - mediaLength == 1) {
            ++item.mediaOut;
            ++item.mediaDuration;
        }
    }
}

void TimelineModel::ApplyStream6Cuts(TimelineItem& item, int64_t* offset)
{
    const auto isCut = [](const ItemSegment& segment) { return segment.type == SegmentCut; };
    RoundCutsToFrames(*this, item, isCut, false, [&](ItemSegment&, const CutRounding& rounding) {
        *offset = *offset + rounding.given;
        if (rounding.startMoved || rounding.endMoved)
            item.end = item.end + rounding.given;
    });
}

TransitionUpdateRecords TimelineModel::BuildTransitionRecords(const StreamBucket& main,
                                                             const StreamBucket& transitions)
{
    TransitionUpdateRecords records;
    if (transitions.empty())
        return records;
    const ClipNeighbourIndex clips(main);
    for (const StreamBucketEntry& entry : transitions) {
        const int before = clips.Before(entry.item->start);
        const int after = clips.After(entry.item->start, entry.item->end);
        const TimelineItem* clipBefore = before >= 0 ? Find(before) : nullptr;
        const TimelineItem* clipAfter = after >= 0 ? Find(after) : nullptr;
        if (!clipBefore || !clipAfter)
            continue;
        TimelineItem& transition = *entry.item;
        transition.start = clipBefore->end;
        transition.end = clipAfter->start;
        // The transition's place in the renderer's list.
        transition.reference = static_cast<int>(records.size());
        auto record = std::make_unique<TransitionUpdateRecord>();
        record->clipBefore = std::max(0, clips.IndexOf(before));
        record->clipAfter = std::max(0, clips.IndexOf(after));
        record->length = transition.end - transition.start;
        record->start = record->rendererStart = transition.start;
        record->end = record->rendererEnd = transition.end;
        GetTransitionTypeName(&record->typeName, static_cast<unsigned>(std::max(0, transition.transitionType)));
        records.push_back(std::move(record));
    }
    return records;
}

int TimelineModel::ReflowTimeline(const ReflowOptions& options)
{
    if (m_reflowBusy)
        return 0;
    m_reflowBusy = true;
    m_updatePending = true;
    const int result = options.compact ? (CompactMainStream() != 1 ? 1 : 0) : 0;

    // The buckets' storage stays from one reflow to the next: lists as long as the model,
    // allocated and freed on every edit, would have the heap hand fresh pages back and
    // forth with the kernel.
    StreamBucket& main = m_reflowBuckets.main;
    StreamBucket& mainAudio = m_reflowBuckets.mainAudio;
    StreamBucket& second = m_reflowBuckets.second;
    StreamBucket& secondAudio = m_reflowBuckets.secondAudio;
    StreamBucket& audio = m_reflowBuckets.audio;
    StreamBucket& extraAudio = m_reflowBuckets.extraAudio;
    StreamBucket& transitions = m_reflowBuckets.transitions;
    BuildStreamBuckets(&main, &mainAudio, &second, &secondAudio, &audio, &extraAudio, &transitions, false);

    int64_t offset = 0;
    for (size_t index = 0; index < main.size(); ++index) {
        TimelineItem& item = *main[index].item;
        item.start = item.start + offset;
        item.end = item.end + offset;
        item.reference = static_cast<int>(index);
        ApplyStream0Cuts(item, main, index, &offset, options.applyCuts);
    }

    offset = 0;
    for (size_t index = 0; index < second.size(); ++index) {
        TimelineItem& item = *second[index].item;
        item.start = item.start + offset;
        item.end = item.end + offset;
        item.reference = static_cast<int>(index);
        if (!main.empty())
            ApplyStream6Cuts(item, &offset);
    }

    for (const StreamBucket* bucket : {&mainAudio, &audio, &extraAudio, &secondAudio})
        for (size_t index = 0; index < bucket->size(); ++index)
            (*bucket)[index].item->reference = static_cast<int>(index);

    SyncPlacementRecords();
    RendererSurface* renderer = GetRenderer();
    if (renderer && !main.empty())
        renderer->Refresh();
    if (renderer && options.queueUpdate && options.refreshFormat) {
        renderer->cachedAudioFormat = renderer->GetAudioFormat();
        GetFrameSize(&renderer->cachedWidth, &renderer->cachedHeight);
        renderer->cachedFrameRate = renderer->GetFrameRate();
        renderer->ProbeVideoFormat(&renderer->cachedSourceWidth, &renderer->cachedSourceHeight,
                                   &renderer->cachedSourceFrameRate);
    }

    TransitionUpdateRecords records = BuildTransitionRecords(main, transitions);
    m_reflowBuckets.Clear();

    int64_t duration = 0;
    double largestRate = 0.0;
    for (const auto& [id, item] : m_items) {
        duration = std::max(duration, item->end);
        largestRate = std::max(largestRate, item->frameRate);
    }
    m_duration = duration;
    m_largestFrameRate = largestRate;

    m_reflowBusy = false;
    SyncObjectItems();
    RebuildMarkPositions();

    if (options.queueUpdate && UpdatesWaitForOwnerThread()) {
        // The update runs later, after edits that may come first: it reads the items
        // frozen now, which share the records of the items this reflow left unchanged.
        m_lastSnapshot = ItemSnapshot::Take(m_items, m_lastSnapshot);
        RendererUpdateRequest request;
        request.refreshFormat = options.refreshFormat;
        request.updateWord = options.updateWord;
        request.items = m_lastSnapshot;
        request.records = std::move(records);
        QueueRendererUpdate(std::move(request));
    } else {
        // Applied now, the update reads the items themselves: nothing is copied.
        const bool refresh = options.queueUpdate && options.refreshFormat;
        ApplyRendererUpdate({.refreshAudio = refresh, .fullRefresh = refresh}, nullptr, std::move(records));
    }
    return result;
}
