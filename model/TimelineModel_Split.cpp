// Edits inside existing items: splitting an item in two with everything that hangs on
// it, laying a transition in front of an item, a new item end, a transition's type and
// level ramps over the audio of a stream.
#include "model/RecordingNumber.h"
#include "model/StreamType.h"
#include "model/TimelineModel.h"
#include "model/TimeValues.h"
#include "model/TransitionTypeTable.h"
#include "platform/files/PathHelpers.h"

#include <algorithm>

namespace {

bool IsAsIs(const TimelineItem& item)
{
    // SplitItem uses this to choose between leaving the media and outer times of both halves
    // unchanged and moving them with the cut.
    return item.HasFlag(ItemFlagAsIsUnbound | ItemFlagAsIs | ItemFlagRecording);
}

} // namespace

// Item id keeps the part before the cut and a new item takes the rest. Returns 0 for an unknown id
// and 1 otherwise. Whether time lies inside the item is not tested here; InsertTransitionAt passes
// only items with start < s < end.
int TimelineModel::SplitItem(int* outId, int id, int64_t time)
{
    TimelineItem* a = Find(id);
    if (!a)
        return 0;
    // MapRange works on a pair, so unused fills the place of the end. The steps below cut at the
    // mapped t, not at time.
    int64_t t = time, unused = time;
    MapRange(&t, &unused);
    wxString path = a->path;
    RendererSurface* renderer = GetRenderer();

    RecordingRecord* record = nullptr;
    if (a->HasFlag(ItemFlagRecording) && FindRecordingRecord(ParseRecordingNumber(a->path), &record) && record) {
        int largest = 0;
        // Finds the first number above the recording's own that has no record: when 3 is split and
        // 4 and 5 are taken, the second half becomes 6. It gets its own path and a copy of the
        // record under that number.
        for (int number = ParseRecordingNumber(a->path) + 1;; ++number) {
            RecordingRecord* taken = nullptr;
            if (!FindRecordingRecord(number, &taken)) {
                largest = number;
                break;
            }
        }
        RecordingRecord copy = *record;
        copy.number = largest;
        wxString folder;
        SplitFolderAndName(a->path, &folder, nullptr);
        path = folder + wxString::Format(wxT("%d."), largest) + RecordingExtension;
        UpdateRecordingRecord(copy);
    }

    std::vector<OverlayObject*> headObjects;
    if (a->stream == StreamMainVideo && renderer) {
        // Only objects that reach across t are split; one that starts exactly at t is handed over
        // whole further down. Counting down from the last index keeps entries appended during the
        // loop from being visited.
        for (int index = static_cast<int>(renderer->overlayObjects.size()) - 1; index >= 0; --index) {
            OverlayObject* object = renderer->overlayObjects[index].get();
            if (object && object->GetStartOffset() < t && (object->anchors[1] + object->GetEnd()) > t)
                if (OverlayObject* second = SplitOverlayObjectAt(object->id, t, 0))
                    headObjects.push_back(second);
        }
    }

    // The id is read ahead because keyframes, objects, markers and annotations are handed to the
    // new item before it exists. No other item may be added between here and AddItemCopy(b).
    const int bId = m_nextItemId;
    if (outId)
        *outId = bId;
    TimelineItem b;
    b.reference = GetItemCount(a->stream);
    b.stream = a->stream;
    b.start = t;
    b.end = a->end;
    b.flags = a->flags;
    b.speed = a->speed;
    // An item from 100 to 200 with mediaIn 40, cut at 130, gives a second half with mediaIn 40 -
    // 100 + 130 = 70. An as-is item keeps 40.
    b.mediaIn = IsAsIs(*a) ? a->mediaIn : a->mediaIn - a->start + t;
    b.mediaOut = a->mediaOut;
    b.width = a->width;
    b.height = a->height;
    b.frameRate = a->frameRate;
    b.mediaKind = a->mediaKind;
    b.hasAudio = a->hasAudio;
    b.audioFormat = a->audioFormat;
    b.mediaDuration = a->mediaDuration;
    b.path = path;
    b.displayName = a->displayName;
    // Dropped here and set again below only for an item that is not as-is, together with its
    // outerOutOffset.
    b.flags &= ~ItemFlagOuterOutOffset;
    if (IsAsIs(*a)) {
        b.outerIn = a->outerIn;
        b.outerOut = a->outerOut;
    } else {
        b.outerIn = a->outerIn - a->start + t;
        b.outerOut = a->outerOut;
        // The length that passes to the second half: 70 for an item from 100 to 200 cut at 130.
        // The first half's mediaOut falls by 70 and its outerOut rises by 70. The second half must
        // have taken the old values of both by now.
        const int64_t growth = a->end - t;
        a->outerOut = a->outerOut + growth;
        a->mediaOut = a->mediaOut - growth;
        if (a->HasFlag(ItemFlagOuterOutOffset)) {
            b.flags |= ItemFlagOuterOutOffset;
            b.outerOutOffset = a->outerOutOffset;
        }
        // Must follow the copy of outerOutOffset into b, which needs the old value.
        a->outerOutOffset = a->outerOut;
        b.outerInOffset = b.outerIn;
    }
    if (a->stream != StreamMainVideo && a->stream != StreamSecondVideo && a->HasMediaSegmentOrAudio() && a->media)
        b.media = a->media;
    // Cloned before the cuts below are added, so that the first half's new cut does not end up in
    // the second half too.
    for (const auto& segment : a->segments)
        b.segments.push_back(segment->Clone());
    // As-is halves keep the same outer times, so each gets a cut over the other's part. For an
    // item from 100 to 200 with outerIn 0, cut at 130, p is 30: the first half is cut from 30 to
    // 200 and the second from 0 to 30. This needs a->end before it is shortened.
    if (IsAsIs(*a) && a->stream == StreamMainVideo) {
        const int64_t p = t - a->start;
        a->segments.push_back(std::make_unique<CutSegment>(a->outerIn + p, a->end, CutSegment::FlagKeep));
        b.segments.push_back(std::make_unique<CutSegment>(0, p, CutSegment::FlagKeep));
    }

    if (renderer) {
        int largestId = -1;
        bool exactlyAtT = false;
        int latest = -1;
        const size_t count = renderer->zoomKeyframes.size();
        for (size_t index = 0; index < count; ++index) {
            ZoomKeyframe& keyframe = renderer->zoomKeyframes[index];
            // Taken over the keyframes of all items, so that the id given to a copy below is new
            // in the whole list.
            largestId = std::max(largestId, keyframe.id);
            if (keyframe.ownerItemId != id)
                continue;
            if (t != 0 && keyframe.start >= t) {
                if (keyframe.start == t)
                    exactlyAtT = true;
                // A keyframe's length runs back from its start. If it would begin before the cut,
                // it is shortened to begin at t: start 150 and length 40 with t at 130 become
                // length 20.
                if (keyframe.start - keyframe.length < t)
                    keyframe.length = keyframe.start - t;
                keyframe.ownerItemId = bId;
            } else if (latest < 0 || keyframe.start >= renderer->zoomKeyframes[latest].start) {
                // The last keyframe that stays with the first half; of several with the same
                // start, the one later in the list.
                latest = static_cast<int>(index);
            }
        }
        // With no keyframe exactly at t, the second half would lack the setting reached before the
        // cut. It gets a copy of the latest earlier keyframe, with length 0 so that it applies at
        // once.
        if (!exactlyAtT && latest >= 0) {
            ZoomKeyframe copy = renderer->zoomKeyframes[latest];
            copy.id = largestId + 1;
            copy.ownerItemId = bId;
            copy.start = copy.relativeTime ? 0 : t;
            copy.length = 0;
            copy.parameter = 0.0f;
            AddZoomKeyframe(copy);
        }
        for (const auto& object : renderer->overlayObjects)
            if (object && object->ownerItemId == id && (object->kind & OverlayObject::KindOwned) && object->GetStartOffset() >= t)
                object->ownerItemId = bId;
    }
    for (int index = 0; index < GetMarkerCount(); ++index) {
        TimelineMarker* marker = GetMarkerAt(index);
        if (marker && marker->ownerItemId == id && marker->GetTime() >= t) {
            // Places the marker as far behind b.outerIn as it was behind the cut: with t 130 and
            // b.outerIn 30, a marker at 150 is stored at 50. The time is read before the owner
            // changes, since GetTime is virtual and an override may depend on the owner.
            const int64_t moved = marker->GetTime() + b.outerIn - t;
            marker->ownerItemId = bId;
            marker->time = moved;
        }
    }
    for (int index = 0; index < GetAnnotationElementCount(); ++index) {
        AnnotationElement* element = GetAnnotationElementAt(index);
        if (element && element->ownerItemId == id && element->GetTime() >= t) {
            const int64_t moved = element->GetTime() + b.outerIn - t;
            element->ownerItemId = bId;
            element->time = moved;
        }
    }
    // The old borders are kept for retiming the media records. The end is shortened only now
    // because b.end, growth and the as-is cut need the old one. The pointer a is used after
    // AddItemCopy, so adding an item must not move the others in memory.
    const int64_t oldEnd = a->end;
    const int64_t oldStart = a->start;
    a->end = t;
    AddItemCopy(b);

    for (OverlayObject* object : headObjects) {
        // The length is taken before SetStart changes the times. The second half of an object
        // begins with the new item, so a length of 30 becomes the span 0 to 30.
        const int64_t length = object->coreEnd - object->coreStart;
        object->ownerItemId = bId;
        object->SetStart(0);
        object->SetEnd(length);
    }
    if (renderer) {
        for (size_t index = 0; index < renderer->mediaRecords.size(); ++index) {
            ItemVisualProperties* record = renderer->mediaRecords[index].get();
            if (!record || record->itemId != id)
                continue;
            // The copy takes the old secondTime before the record is shortened, so the two records
            // meet at t. Only the item's first record is split. The raw record pointer stays valid
            // through push_back because the list holds the records by unique_ptr.
            auto second = std::make_unique<ItemVisualProperties>(*record);
            second->itemId = bId;
            second->factor = 1.0f;
            second->firstTime = t;
            second->secondTime = record->secondTime;
            if (a->HasFlag(ItemFlagAsIs)) {
                renderer->RetimeMediaRecord(*second, oldStart, t);
                renderer->RetimeMediaRecord(*record, oldEnd, t);
            }
            record->secondTime = t;
            renderer->mediaRecords.push_back(std::move(second));
            break;
        }
    }
    SyncObjectItems();
    if (a->stream != StreamMainVideo && a->stream != StreamSecondVideo && a->HasMediaSegmentOrAudio() && a->media) {
        // Both halves now have a different range or segment list from the one the media was
        // registered with, so the first half is registered again as well.
        for (const int part : {id, bId}) {
            ReregisterItemMedia(part);
            ApplySegmentsToMedia(part);
        }
    }
    return 1;
}

// Lays a transition at the start of item id and moves what follows back by length. A null streams
// means every stream that listed accepts; main video and the other transitions move whatever
// streams holds. An unknown id gives E_FAIL before anything is changed.
HResult TimelineModel::InsertTransitionAt(int* outId, int id, int type, int64_t length,
                                          const std::vector<int>* streams, int reflow)
{
    const TimelineItem* x = Find(id);
    if (!x)
        return E_FAIL;
    const int before = FindTransitionBefore(id);
    if (before >= 0)
        DeleteItem(0, before, 1, streams, 1);
    // The item is looked up again instead of using x, so that s is its start after the old
    // transition has been deleted.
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
    // The ids are collected first because SplitItem adds to m_items, which must not grow while
    // this loop walks it. Items that only touch s with their start or end are not split.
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
    // SplitItem does not copy lane, so the new audio part has to be tied to the new video part by
    // its id. If several items of a stream were split, the last part counts.
    if (m_stream7Linked && secondVideoPart >= 0 && secondAudioPart >= 0)
        Find(secondAudioPart)->lane = secondVideoPart;

    int64_t mappedS = s, unused = s;
    MapRange(&mappedS, &unused);
    const int64_t e = s + length;
    for (const auto& [otherId, item] : m_items) {
        // The new transition is left out, as it has to stay at s.
        const bool moves = item->stream == StreamMainVideo ||
                           (item->stream == StreamTransition && otherId != transitionId) || listed(item->stream);
        int64_t start = item->start, end = item->end;
        MapRange(&start, &end);
        if (!moves || start < mappedS)
            continue;
        // An item whose mapped start qualifies may still have its stored start before s. With s
        // 100, length 20 and mappedS 90, an item at 100 or later moves by 20, and a qualifying one
        // at 95 moves by 120 - 90 = 30.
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
    // A negative stored type is looked up as type 0. If the name is already in force, the result
    // is 1 instead of S_OK and no reflow runs.
    GetTransitionTypeName(&current, static_cast<unsigned>(std::max(0, item->transitionType)));
    if (current == name)
        return 1;
    // A name that FindTransitionType answers with a negative index selects type 0.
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
        // Three cases: the range starts inside the item, ends inside it, or covers it on both
        // sides. An item that only touches the range's end with its start is not included.
        const bool overlaps = (item->start <= start && start < item->end) ||
                              (item->start < end && end <= item->end) || (start < item->start && item->end < end);
        if (!overlaps)
            continue;
        // The ramp's level where it crosses the item's borders; a range of no length
        // has one level throughout.
        double levelAtStart = startLevel;
        if (start < item->start && rangeLength > 0.0)
            levelAtStart = startLevel + step * (static_cast<double>(item->start - start) / rangeLength);
        // For a ramp from 1.0 to 0.0 over 0 to 100 and an item from 25 to 75, the item's part runs
        // from 0.75 to 1 - (1 - 25 / 100) = 0.25. Neighbouring items thus continue one common
        // ramp.
        double levelAtEnd = endLevel;
        if (end > item->end && rangeLength > 0.0)
            levelAtEnd = startLevel + step * (1.0 - static_cast<double>(end - item->end) / rangeLength);
        // Segment times count from the point where the item's outer time is 0. With start 100 and
        // outerIn 30 the origin is 70, so timeline time 120 is stored as 50.
        const int64_t origin = item->start - item->outerIn;
        const int64_t segmentStart = std::max(start, item->start) - origin;
        const int64_t segmentEnd = std::min(end, item->end) - origin;
        item->segments.push_back(std::make_unique<LevelRampSegment>(segmentStart, segmentEnd,
                                                                    static_cast<float>(levelAtStart),
                                                                    static_cast<float>(levelAtEnd)));
    }
    // One reflow after the loop serves all the items that got a ramp.
    if (reflow)
        ReflowTimeline();
    return 0;
}
