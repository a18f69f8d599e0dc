// Edits inside existing items: splitting an item in two with everything that hangs on
// it, laying a transition in front of an item, a new item end, a transition's type and
// level ramps over the audio of a stream.
#include "model/media/RecordingNumber.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "model/items/TransitionTypeTable.h"
#include "platform/files/PathHelpers.h"

#include <algorithm>

namespace {

bool IsAsIs(const TimelineItem& item)
{
    return item.HasFlag(ItemFlagAsIsUnbound | ItemFlagAsIs | ItemFlagRecording);
}

// Items of the audio streams carry their own media object through a split.
bool HasSplittableMedia(const TimelineItem& item)
{
    return item.stream != StreamMainVideo && item.stream != StreamSecondVideo && item.HasMediaSegmentOrAudio() &&
           item.media;
}

// The path of the second part. A numbered recording gets a copy of its record under
// the next free number, so that each part has a recording of its own.
wxString SecondPartPath(TimelineModel& model, const TimelineItem& first)
{
    const int number = ParseRecordingNumber(first.path);
    RecordingRecord* record = nullptr;
    if (!first.HasFlag(ItemFlagRecording) || !model.FindRecordingRecord(number, &record) || !record)
        return first.path;
    int freeNumber = number + 1;
    for (RecordingRecord* taken = nullptr; model.FindRecordingRecord(freeNumber, &taken);)
        ++freeNumber;
    RecordingRecord copy = *record;
    copy.number = freeNumber;
    wxString folder;
    SplitFolderAndName(first.path, &folder, nullptr);
    model.UpdateRecordingRecord(copy);
    return folder + wxString::Format(wxT("%d."), freeNumber) + RecordingExtension;
}

// Splits every overlay object that spans time; the new second halves, last object first.
std::vector<OverlayObject*> SplitObjectsAcross(TimelineModel& model, RendererSurface& renderer, int64_t time)
{
    std::vector<OverlayObject*> secondHalves;
    for (int index = static_cast<int>(renderer.overlayObjects.size()) - 1; index >= 0; --index) {
        OverlayObject* object = renderer.overlayObjects[index].get();
        if (object && object->GetStartOffset() < time && (object->anchors[1] + object->GetEnd()) > time)
            if (OverlayObject* second = model.SplitOverlayObjectAt(object->id, time, 0))
                secondHalves.push_back(second);
    }
    return secondHalves;
}

// The media the item plays from its start to time, at its speed.
int64_t MediaBefore(const TimelineItem& item, int64_t time)
{
    return MediaLengthAtSpeed(time - item.start, item.speed);
}

// The second part's media facts: the first part's, from time to its end.
void CopyMediaFacts(const TimelineItem& first, int64_t time, const wxString& path, TimelineItem* second)
{
    second->stream = first.stream;
    second->start = time;
    second->end = first.end;
    second->flags = first.flags & ~ItemFlagOuterOutOffset;
    second->speed = first.speed;
    second->mediaIn = IsAsIs(first) ? first.mediaIn : first.mediaIn + MediaBefore(first, time);
    second->mediaOut = first.mediaOut;
    second->width = first.width;
    second->height = first.height;
    second->frameRate = first.frameRate;
    second->mediaKind = first.mediaKind;
    second->hasAudio = first.hasAudio;
    second->audioFormat = first.audioFormat;
    second->mediaDuration = first.mediaDuration;
    second->path = path;
    second->displayName = first.displayName;
}

// Divides the outer range: an as-is item keeps its source range in both parts; any
// other hands the part after time to the second part and grows the first's outer out.
void SplitOuterRange(TimelineItem& first, int64_t time, TimelineItem* second)
{
    if (IsAsIs(first)) {
        second->outerIn = first.outerIn;
        second->outerOut = first.outerOut;
        return;
    }
    second->outerIn = first.outerIn + MediaBefore(first, time);
    second->outerOut = first.outerOut;
    const int64_t growth = MediaLengthAtSpeed(first.end - time, first.speed);
    first.outerOut = first.outerOut + growth;
    first.mediaOut = first.mediaOut - growth;
    if (first.HasFlag(ItemFlagOuterOutOffset)) {
        second->flags |= ItemFlagOuterOutOffset;
        second->outerOutOffset = first.outerOutOffset;
    }
    first.outerOutOffset = first.outerOut;
    second->outerInOffset = second->outerIn;
}

// The second part gets clones of the segments; an as-is main-video item expresses the
// split by a cut in each part.
void SplitSegments(TimelineItem& first, int64_t time, TimelineItem* second)
{
    for (const auto& segment : first.segments)
        second->segments.push_back(segment->Clone());
    if (IsAsIs(first) && first.stream == StreamMainVideo) {
        const int64_t head = time - first.start;
        first.segments.push_back(std::make_unique<CutSegment>(first.outerIn + head, first.end, CutSegment::FlagKeep));
        second->segments.push_back(std::make_unique<CutSegment>(0, head, CutSegment::FlagKeep));
    }
}

// Keyframes from time on follow the second part. Unless one starts exactly at time,
// the second part starts with a copy of the first part's latest keyframe.
void HandZoomKeyframesOver(TimelineModel& model, RendererSurface& renderer, int firstId, int secondId, int64_t time)
{
    int largestId = -1;
    bool exactlyAtTime = false;
    int latest = -1;
    const size_t count = renderer.zoomKeyframes.size();
    for (size_t index = 0; index < count; ++index) {
        ZoomKeyframe& keyframe = renderer.zoomKeyframes[index];
        largestId = std::max(largestId, keyframe.id);
        if (keyframe.ownerItemId != firstId)
            continue;
        if (time != 0 && keyframe.start >= time) {
            if (keyframe.start == time)
                exactlyAtTime = true;
            if (keyframe.start - keyframe.length < time)
                keyframe.length = keyframe.start - time;
            keyframe.ownerItemId = secondId;
        } else if (latest < 0 || keyframe.start >= renderer.zoomKeyframes[latest].start) {
            latest = static_cast<int>(index);
        }
    }
    if (exactlyAtTime || latest < 0)
        return;
    ZoomKeyframe copy = renderer.zoomKeyframes[latest];
    copy.id = largestId + 1;
    copy.ownerItemId = secondId;
    copy.start = copy.relativeTime ? 0 : time;
    copy.length = 0;
    copy.parameter = 0.0f;
    model.AddZoomKeyframe(copy);
}

void HandOwnedObjectsOver(RendererSurface& renderer, int firstId, int secondId, int64_t time)
{
    for (const auto& object : renderer.overlayObjects)
        if (object && object->ownerItemId == firstId && (object->kind & OverlayObject::KindOwned) &&
            object->GetStartOffset() >= time)
            object->ownerItemId = secondId;
}

// A marker or annotation element from time on moves into the second part's media time.
template <typename TimedRecord>
void HandTimedRecordOver(TimedRecord* record, int firstId, int secondId, int64_t time, int64_t secondOuterIn)
{
    if (!record || record->ownerItemId != firstId || record->GetTime() < time)
        return;
    const int64_t moved = record->GetTime() + secondOuterIn - time;
    record->ownerItemId = secondId;
    record->time = moved;
}

void HandTimedRecordsOver(TimelineModel& model, int firstId, int secondId, int64_t time, int64_t secondOuterIn)
{
    for (int index = 0; index < model.GetMarkerCount(); ++index)
        HandTimedRecordOver(model.GetMarkerAt(index), firstId, secondId, time, secondOuterIn);
    for (int index = 0; index < model.GetAnnotationElementCount(); ++index)
        HandTimedRecordOver(model.GetAnnotationElementAt(index), firstId, secondId, time, secondOuterIn);
}

// The halves of the objects split at time now lie at the head of the second part.
void PlaceAtHeadOf(const std::vector<OverlayObject*>& secondHalves, int secondId)
{
    for (OverlayObject* object : secondHalves) {
        const int64_t length = object->coreEnd - object->coreStart;
        object->ownerItemId = secondId;
        object->SetStart(0);
        object->SetEnd(length);
    }
}

// The first part's per-media record ends at time; a copy for the second part takes over
// from there. The first part's end is already time; its old span is given.
void SplitMediaRecord(RendererSurface& renderer, const TimelineItem& first, int firstId, int secondId,
                      int64_t oldStart, int64_t oldEnd, int64_t time)
{
    for (const auto& record : renderer.mediaRecords) {
        if (!record || record->itemId != firstId)
            continue;
        auto second = std::make_unique<ItemVisualProperties>(*record);
        second->itemId = secondId;
        second->factor = 1.0f;
        second->firstTime = time;
        second->secondTime = record->secondTime;
        if (first.HasFlag(ItemFlagAsIs)) {
            renderer.RetimeMediaRecord(*second, oldStart, time);
            renderer.RetimeMediaRecord(*record, oldEnd, time);
        }
        record->secondTime = time;
        renderer.mediaRecords.push_back(std::move(second));
        return;
    }
}

} // namespace

int TimelineModel::SplitItem(int* outId, int id, int64_t time)
{
    TimelineItem* first = Find(id);
    if (!first)
        return 0;
    int64_t t = time, unused = time;
    MapRange(&t, &unused);
    const wxString path = SecondPartPath(*this, *first);
    RendererSurface* renderer = GetRenderer();
    std::vector<OverlayObject*> headObjects;
    if (first->stream == StreamMainVideo && renderer)
        headObjects = SplitObjectsAcross(*this, *renderer, t);

    const int secondId = m_nextItemId;
    if (outId)
        *outId = secondId;
    TimelineItem second;
    second.reference = GetItemCount(first->stream);
    CopyMediaFacts(*first, t, path, &second);
    SplitOuterRange(*first, t, &second);
    SplitSegments(*first, t, &second);
    if (renderer) {
        HandZoomKeyframesOver(*this, *renderer, id, secondId, t);
        HandOwnedObjectsOver(*renderer, id, secondId, t);
    }
    HandTimedRecordsOver(*this, id, secondId, t, second.outerIn);

    const int64_t oldStart = first->start, oldEnd = first->end;
    first->end = t;
    AddItemCopy(second);
    LinkSplitParts(id, secondId, t);
    PlaceAtHeadOf(headObjects, secondId);
    if (renderer)
        SplitMediaRecord(*renderer, *first, id, secondId, oldStart, oldEnd, t);
    SyncObjectItems();
    if (HasSplittableMedia(*first)) {
        // Each part owns its media object: level queries of one never read the other's.
        AttachItemMedia(*Find(secondId), secondId, first->media->MakeFresh());
        for (const int part : {id, secondId}) {
            ReregisterItemMedia(part);
            ApplySegmentsToMedia(part);
        }
    }
    return 1;
}

void TimelineModel::LinkSplitParts(int firstId, int secondId, int64_t time)
{
    TimelineItem* first = Find(firstId);
    TimelineItem* second = Find(secondId);
    if (first->stream == StreamMainVideo || first->stream == StreamSecondVideo) {
        for (const auto& [id, sound] : m_items)
            if (LinkedClip(*sound) == firstId && sound->start >= time)
                sound->lane = secondId;
        return;
    }
    const int clipId = LinkedClip(*first);
    if (clipId < 0)
        return;
    // While the clip is not split yet its split moves this part on to its own second part;
    // once it is, that part starts where this one does.
    const TimelineItem* clip = Find(clipId);
    if (clip->end > time) {
        second->lane = clipId;
        return;
    }
    const int under = FindItemAtTime(clip->stream, time);
    const TimelineItem* part = Find(under);
    second->lane = part && part->start == time ? under : -1;
}

HResult TimelineModel::InsertTransitionAt(int* outId, int id, int type, int64_t length,
                                          const std::vector<int>* streams, int reflow)
{
    const TimelineItem* x = Find(id);
    if (!x)
        return E_FAIL;
    const int before = FindTransitionBefore(id);
    if (before >= 0)
        DeleteItem(0, before, 1, streams, 1);
    const int64_t s = Find(id)->start;
    const int transitionId = m_nextItemId;
    if (outId)
        *outId = transitionId;
    TimelineItem transition;
    transition.stream = StreamTransition;
    transition.start = s;
    transition.end = s + length;
    transition.transitionType = type;
    AddItemCopy(transition);

    auto listed = [streams](int stream) {
        const bool shiftable = stream == StreamMainAudio || stream == StreamAudio || stream == StreamExtraAudio ||
                               stream == StreamSecondVideo || stream == StreamSecondAudio;
        return shiftable && (!streams || std::find(streams->begin(), streams->end(), stream) != streams->end());
    };
    std::vector<int> toSplit;
    for (const auto& [otherId, item] : m_items)
        if (listed(item->stream) && item->start < s && s < item->end)
            toSplit.push_back(otherId);
    int secondVideoPart = -1, secondAudioPart = -1;
    for (const int splitId : toSplit) {
        const int stream = Find(splitId)->stream;
        int part = -1;
        SplitItem(&part, splitId, s);
        if (stream == StreamSecondVideo)
            secondVideoPart = part;
        else if (stream == StreamSecondAudio)
            secondAudioPart = part;
    }
    if (m_stream7Linked && secondVideoPart >= 0 && secondAudioPart >= 0)
        Find(secondAudioPart)->lane = secondVideoPart;

    int64_t mappedS = s, unused = s;
    MapRange(&mappedS, &unused);
    const int64_t e = s + length;
    for (const auto& [otherId, item] : m_items) {
        const bool moves = item->stream == StreamMainVideo ||
                           (item->stream == StreamTransition && otherId != transitionId) || listed(item->stream);
        int64_t start = item->start, end = item->end;
        MapRange(&start, &end);
        if (!moves || start < mappedS)
            continue;
        const int64_t shift = item->start >= s ? e - s : e - mappedS;
        item->start = item->start + shift;
        item->end = item->end + shift;
    }
    ShiftCaptions(s, e - s);
    SyncObjectItems();
    UpdateDuration();
    if (reflow)
        ReflowTimeline();
    return S_OK;
}

HResult TimelineModel::SetItemEnd(int id, int64_t end, int flag)
{
    const TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    return SetItemRange(id, item->start, end, flag);
}

HResult TimelineModel::SetTransitionType(int id, const wxString& name)
{
    TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    wxString current;
    GetTransitionTypeName(&current, static_cast<unsigned>(std::max(0, item->transitionType)));
    if (current == name)
        return 1;
    item->transitionType = std::max(0, FindTransitionType(name));
    ReflowTimeline();
    return S_OK;
}

int TimelineModel::AddLevelRamp(int stream, int64_t start, int64_t end, float startLevel, float endLevel, int reflow)
{
    const double rangeLength = static_cast<double>(end - start);
    const double step = static_cast<double>(endLevel) - startLevel;
    for (const auto& [id, item] : m_items) {
        if (item->stream != stream || !item->HasMediaSegmentOrAudio())
            continue;
        const bool overlaps = (item->start <= start && start < item->end) ||
                              (item->start < end && end <= item->end) || (start < item->start && item->end < end);
        if (!overlaps)
            continue;
        // The ramp's level where it crosses the item's borders; a range of no length
        // has one level throughout.
        double levelAtStart = startLevel;
        if (start < item->start && rangeLength > 0.0)
            levelAtStart = startLevel + step * (static_cast<double>(item->start - start) / rangeLength);
        double levelAtEnd = endLevel;
        if (end > item->end && rangeLength > 0.0)
            levelAtEnd = startLevel + step * (1.0 - static_cast<double>(end - item->end) / rangeLength);
        const int64_t origin = item->start - item->outerIn;
        const int64_t segmentStart = std::max(start, item->start) - origin;
        const int64_t segmentEnd = std::min(end, item->end) - origin;
        item->segments.push_back(std::make_unique<LevelRampSegment>(segmentStart, segmentEnd,
                                                                    static_cast<float>(levelAtStart),
                                                                    static_cast<float>(levelAtEnd)));
    }
    if (reflow)
        ReflowTimeline();
    return 0;
}
