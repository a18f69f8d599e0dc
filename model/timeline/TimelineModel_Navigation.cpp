// Questions about the timeline rather than edits: frame rate and snapping, time
// conversions through an item's cuts, clip navigation, per-stream and per-path
// queries, upkeep after loading and the renderer's hit tests.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <algorithm>
#include <cmath>
#include <map>

// Sends the rate from GetFrameRate() to the Editing, SecondTimeline and Video groups in that
// order. The argument is ignored, so the model's own rate must be right before the call.
HResult TimelineModel::ApplyFrameRate(double /*unused*/)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    const double rate = GetFrameRate();
    const HResult editing = renderer->SetGroupOutputFrameRate(RendererGroup::Editing, rate);
    // S_FALSE is a success code that Failed() would let pass, so it is turned into E_FAIL here,
    // before the other two groups are touched.
    if (editing == S_FALSE)
        return E_FAIL;
    if (Failed(editing))
        return editing;
    // The result is not examined: a failure in this group neither stops the Video group nor
    // reaches the caller.
    renderer->SetGroupOutputFrameRate(RendererGroup::SecondTimeline, rate);
    const HResult video = renderer->SetGroupOutputFrameRate(RendererGroup::Video, rate);
    return Failed(video) ? video : S_OK;
}

// The earliest main video clip with a positive frame rate decides. The second video stream is
// searched only when the main one has no such clip, and DefaultFrameRate applies when neither has
// one.
double TimelineModel::FollowFirstVideoRate()
{
    double rate = 0.0;
    for (const int stream : {StreamMainVideo, StreamSecondVideo}) {
        const TimelineItem* first = nullptr;
        // The strict comparison keeps the item met first in map order when two clips share a
        // start.
        for (const auto& [id, item] : GetItemMap())
            if (item->stream == stream && item->frameRate > 0.0 && (!first || item->start < first->start))
                first = item;
        if (first) {
            rate = first->frameRate;
            break;
        }
    }
    SetFrameRate(rate > 0.0 ? rate : DefaultFrameRate);
    return GetFrameRate();
}

// Changes both times in place. Audio streams keep their exact times, except StreamMainAudio while
// m_stream1AsVideo is set, which is then snapped like video.
void TimelineModel::SnapRangeToFrames(const TimelineItem* item, int64_t* from, int64_t* to)
{
    if (!item || !GetRenderer())
        return;
    if (item->stream == StreamAudio || item->stream == StreamSecondAudio || item->stream == StreamExtraAudio)
        return;
    if (item->stream == StreamMainAudio && !m_stream1AsVideo)
        return;
    // Without a frame grid there is nothing to snap to.
    if (FrameLengthUnits(GetFrameRate()) == 0)
        return;
    // The renderer must know the current rate before it fixes times. The 0.0 has no effect,
    // because ApplyFrameRate ignores its argument.
    ApplyFrameRate(0.0);
    // MapRange has an empty body, so when it runs the times stay as FixTimesToFrames left them.
    if (!GetRenderer()->FixTimesToFrames(from, to))
        MapRange(from, to);
}

// Turns a timeline time into an offset from the item's start with the cut stretches counted back
// in. A missing item and a time of 0 both give 0.
int64_t TimelineModel::TimelineToItemTime(int64_t time, int id) const
{
    const TimelineItem* item = Find(id);
    if (!item || time == 0)
        return 0;
    // With the item at 1000 and a cut at 100 of length 50, time 1150 gives u = 150, which lies
    // past the cut and becomes 200.
    int64_t u = time - item->start;
    // Undo the cuts in the reverse order of their recording.
    for (auto segment = item->segments.rbegin(); segment != item->segments.rend(); ++segment)
        if ((*segment)->type == SegmentCut && u >= (*segment)->start)
            u = u + (*segment)->Length();
    return u;
}

// The counterpart that takes the cuts out: with a cut at 100 of length 50, item time 200 becomes
// 150. The result still counts from the item's start, since item->start is not added.
int64_t TimelineModel::ItemTimeToTimeline(int64_t time, int id) const
{
    const TimelineItem* item = Find(id);
    if (!item || time == 0)
        return 0;
    // Cuts apply in recording order, because each start is compared with a time already shortened
    // by the earlier cuts. Cuts at 100 (length 50) and 120 (length 30) take 300 to 250, then 220;
    // TimelineToItemTime goes back through 250 to 300.
    for (const auto& segment : item->segments)
        if (segment->type == SegmentCut && time >= segment->start)
            time = time - segment->Length();
    return time;
}

// Finds the smallest start strictly after time, so calling again with the result moves on instead
// of staying on the same clip. Transitions count as clips here.
int64_t TimelineModel::GetNextClipStart(int64_t time) const
{
    bool found = false;
    int64_t next = 0;
    for (const auto& [id, item] : m_items) {
        if ((item->stream == StreamMainVideo || item->stream == StreamTransition) && item->start > time &&
            (!found || item->start < next)) {
            next = item->start;
            found = true;
        }
    }
    if (found)
        return next;
    // Past the last clip start: the last frame of the timeline.
    return GetDuration() - FrameLengthUnits(GetFrameRate());
}

// The strict comparison steps back from a clip's own start to the one before. With no earlier
// start the answer is 0, the beginning of the timeline.
int64_t TimelineModel::GetPreviousClipStart(int64_t time) const
{
    int64_t previous = 0;
    for (const auto& [id, item] : m_items)
        if ((item->stream == StreamMainVideo || item->stream == StreamTransition) && item->start < time)
            previous = std::max(previous, item->start);
    return previous;
}

// Returns 1 only when m_nextItemId is below 1. A 0 does not tell whether an item was found:
// without a match, name keeps its old value.
int TimelineModel::GetItemNameAtTime(int64_t time, int stream, wxString* name) const
{
    if (m_nextItemId < 1)
        return 1;
    for (const auto& [id, item] : m_items) {
        int64_t start = item->start, end = item->end;
        MapRange(&start, &end);
        // The end is exclusive, so at a join between two clips the later one supplies the name.
        if (start <= time && time < end && item->stream == stream) {
            GetItemName(name, id);
            return 0;
        }
    }
    return 0;
}

// A transition that only touches the range does not count: one from 100 to 200 is outside a range
// from 200 to 300.
bool TimelineModel::IsTransitionInRange(int64_t from, int64_t to) const
{
    return std::any_of(m_items.begin(), m_items.end(), [from, to](const auto& entry) {
        return entry.second->stream == StreamTransition && entry.second->end > from && entry.second->start < to;
    });
}

bool TimelineModel::IsTransitionAt(int64_t time) const
{
    return FindItemAtTime(StreamTransition, time) >= 0;
}

// The index is a position in time order. An index outside the stream is handed back unchanged in
// out, still with S_OK.
HResult TimelineModel::GetNthItemReference(int stream, int index, int* out) const
{
    if (!out)
        return E_FAIL;
    std::vector<int> ids;
    ListItemIdsOfStream(stream, &ids);
    *out = index >= 0 && static_cast<size_t>(index) < ids.size() ? Find(ids[static_cast<size_t>(index)])->reference
                                                                  : index;
    return S_OK;
}

// Ranks a reference by counting the references that start before it. With references 0, 1 and 2
// starting at 500, 0 and 200, reference 0 gets index 2.
HResult TimelineModel::GetTimeOrderIndex(int stream, int reference, int* out) const
{
    if (!out)
        return E_FAIL;
    const int count = GetItemCount(stream);
    // Start of the first item (in map order) of each reference of the stream.
    std::map<int, int64_t> startOfReference;
    // emplace does not overwrite, so later items that share a reference leave its first start in
    // place.
    for (const auto& [id, item] : m_items)
        if (item->stream == stream)
            startOfReference.emplace(item->reference, item->start);
    auto found = startOfReference.find(reference);
    if (found == startOfReference.end()) {
        *out = reference;
        return E_FAIL;
    }
    int earlier = 0;
    // References outside 0 to count - 1 are not counted, and equal starts share an index because
    // the comparison is strict.
    for (const auto& [otherReference, start] : startOfReference)
        if (otherReference >= 0 && otherReference < count && start < found->second)
            ++earlier;
    *out = earlier;
    return S_OK;
}

// The list is emptied first, and a path used by several items appears once for each of them.
bool TimelineModel::CollectAlternativePaths(std::vector<wxString>* paths) const
{
    paths->clear();
    for (const auto& [id, item] : m_items)
        if (!item->alternativePath.empty())
            paths->push_back(item->alternativePath);
    return !paths->empty();
}

// The first item in map order with this path decides. A 0 can mean an item without audio or a path
// that no item uses.
int TimelineModel::GetPathAudioFlag(const wxString& path) const
{
    for (const auto& [id, item] : m_items)
        if (item->path == path)
            return item->hasAudio;
    return 0;
}

bool TimelineModel::HasPathFrameSize(const wxString& path) const
{
    return std::any_of(m_items.begin(), m_items.end(), [&path](const auto& entry) {
        return entry.second->path == path && entry.second->width > 0 && entry.second->height > 0;
    });
}

int TimelineModel::CountNumberedRecordings() const
{
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const auto& entry) {
        return entry.second->HasFlag(ItemFlagRecording);
    }));
}

// Returns 1 for missing and 0 for present. Only the two second-timeline streams can be present;
// other streams, or no renderer, give 1.
int TimelineModel::IsStreamTrackMissing(int stream) const
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return 1;
    std::shared_ptr<RendererTrack> track;
    HResult result = E_FAIL;
    if (stream == StreamSecondVideo)
        result = renderer->GetVideoTrack(renderer->secondVideoTrackIndex, &track);
    else if (stream == StreamSecondAudio)
        result = renderer->GetAudioTrack(renderer->stream7AudioTrackIndex, &track);
    else
        return 1;
    return Succeeded(result) && track ? 0 : 1;
}

// For a stream other than the two handled here, out is not written. Past that test it is set to 0,
// so the later early exits leave a defined value.
HResult TimelineModel::GetStreamTrackEntry(int stream, int index, int* out) const
{
    if (stream != StreamSecondVideo && stream != StreamSecondAudio)
        return E_FAIL;
    *out = 0;
    RendererSurface* renderer = GetRenderer();
    if (!renderer || index < 0)
        return E_FAIL;
    std::shared_ptr<RendererTrack> track;
    const HResult fetched = stream == StreamSecondVideo
                                ? renderer->GetVideoTrack(renderer->secondVideoTrackIndex, &track)
                                : renderer->GetAudioTrack(renderer->stream7AudioTrackIndex, &track);
    // A successful fetch can still leave the track null; that becomes E_FAIL so the caller does
    // not read it as success.
    if (Failed(fetched) || !track)
        return Failed(fetched) ? fetched : E_FAIL;
    return track->GetEntry(index, out);
}

// Four passes drop the records whose owner item is no longer in the model. The return value is 0
// however many were removed.
int TimelineModel::RemoveOrphanRecords()
{
    const auto orphan = [this](int ownerId) { return !HasItem(ownerId); };

    int count = 0;
    GetZoomKeyframeCount(&count);
    // Each pass runs from the last index down, so a removal shifts only entries that were already
    // visited and none is skipped.
    for (int index = count - 1; index >= 0; --index) {
        ZoomKeyframe* keyframe = nullptr;
        if (Succeeded(GetZoomKeyframeAt(index, &keyframe)) && orphan(keyframe->ownerItemId))
            RemoveZoomKeyframeAt(index);
    }
    const int objects = GetRenderer() ? static_cast<int>(GetRenderer()->overlayObjects.size()) : 0;
    for (int index = objects - 1; index >= 0; --index) {
        OverlayObject* object = nullptr;
        // Unowned objects (no owned kind) have no owner to lose.
        if (Succeeded(GetOverlayObjectAt(index, &object)) && (object->kind & OverlayObject::KindOwned) &&
            orphan(object->ownerItemId))
            RemoveOverlayObject(object->id);
    }
    for (int index = GetMarkerCount() - 1; index >= 0; --index) {
        const TimelineMarker* marker = GetMarkerAt(index);
        if (marker && orphan(marker->ownerItemId))
            RemoveMarkerAt(index);
    }
    for (int index = GetAnnotationElementCount() - 1; index >= 0; --index) {
        const AnnotationElement* element = GetAnnotationElementAt(index);
        if (element && orphan(element->ownerItemId))
            RemoveAnnotationElementAt(index);
    }
    return 0;
}

HResult TimelineModel::CallObjectLayer(uint32_t firstWord, uint32_t secondWord)
{
    RendererSurface* renderer = GetRenderer();
    std::shared_ptr<ObjectLayer> layer = renderer ? renderer->QueryObjectLayer() : nullptr;
    return layer ? layer->Call(firstWord, secondWord) : E_FAIL;
}

// The layer reports only an id, which is then looked up in the renderer's array. The returned
// pointer is not owned by the caller.
OverlayObject* TimelineModel::HitTestOverlayObjects(const PointF* point, uint32_t value) const
{
    RendererSurface* renderer = GetRenderer();
    std::shared_ptr<ObjectLayer> layer = renderer ? renderer->QueryObjectLayer() : nullptr;
    if (!layer || !point)
        return nullptr;
    int objectId = -1;
    OverlayObject* object = nullptr;
    // Only S_OK counts as a hit, since S_FALSE would pass a plain success test. An id that matches
    // no object leaves the result null.
    if (layer->HitTest(*point, value, &objectId) == S_OK)
        GetOverlayObject(objectId, &object);
    return object;
}

// Works like HitTestOverlayObjects, but the compositor reports an item id and the answer is that
// item's record.
ItemVisualProperties* TimelineModel::HitTestPictureRecords(const PointF* point) const
{
    std::shared_ptr<CompositorFilter> compositor = QueryRendererInterface();
    if (!compositor || !point)
        return nullptr;
    int itemId = -1;
    return compositor->HitTest(*point, &itemId) == S_OK ? GetItemRecord(itemId) : nullptr;
}
