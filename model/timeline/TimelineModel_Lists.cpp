// The renderer's record lists as the model serves them: zoom keyframes, markers,
// annotation elements and captions. Without a renderer every list is empty.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <algorithm>

namespace {

// One thirtieth of a second: how close a caption may be moved up to the one before.
constexpr int64_t MinimumCaptionSpacing = 333'333;

// Rejects negative indexes too, which lets the functions that take an id pass on the -1 of a
// failed search without testing it themselves.
template <typename List>
bool InRange(const List& list, int index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

} // namespace

// ----- Zoom keyframes -----

int TimelineModel::FindZoomKeyframeIndex(int id) const
{
    // A missing renderer and an unknown id both give -1. If an id occurs twice, the first entry in
    // list order wins.
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return -1;
    const auto& list = renderer->zoomKeyframes;
    auto found = std::find_if(list.begin(), list.end(), [id](const ZoomKeyframe& k) { return k.id == id; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Later keyframes move down by one, so indexes and pointers obtained earlier from
// GetZoomKeyframeAt must not be used after this.
HResult TimelineModel::RemoveZoomKeyframeAt(int index)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer || !InRange(renderer->zoomKeyframes, index))
        return E_FAIL;
    renderer->zoomKeyframes.erase(renderer->zoomKeyframes.begin() + index);
    return S_OK;
}

// An unknown id arrives at the range check as -1 and comes back as E_FAIL with the list unchanged.
HResult TimelineModel::RemoveZoomKeyframeById(int id)
{
    return RemoveZoomKeyframeAt(FindZoomKeyframeIndex(id));
}

// Hands out a pointer into the renderer's own list, not a copy: edits through it change the stored
// keyframe, and adding or removing keyframes can invalidate it. On failure the pointer is null.
HResult TimelineModel::GetZoomKeyframeAt(int index, ZoomKeyframe** out) const
{
    *out = nullptr;
    RendererSurface* renderer = GetRenderer();
    if (!renderer || !InRange(renderer->zoomKeyframes, index))
        return E_FAIL;
    *out = &renderer->zoomKeyframes[static_cast<size_t>(index)];
    return S_OK;
}

HResult TimelineModel::GetZoomKeyframeById(int id, ZoomKeyframe** out) const
{
    return GetZoomKeyframeAt(FindZoomKeyframeIndex(id), out);
}

// Unlike the marker, annotation and caption counts, this one reports a missing renderer as E_FAIL,
// so a failure can be told from an empty list.
HResult TimelineModel::GetZoomKeyframeCount(int* count) const
{
    *count = 0;
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    *count = static_cast<int>(renderer->zoomKeyframes.size());
    return S_OK;
}

// Picks the keyframe with the latest mapped start at or before the time; its end plays no part in
// the choice. The list need not be sorted. With starts 10, 40, 40 and 90 and time 50, the second
// of the two at 40 is chosen, because an equal start replaces the earlier find.
HResult TimelineModel::FindZoomKeyframeAt(int64_t time, int* id) const
{
    if (!id)
        return E_FAIL;
    *id = -1;
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    int64_t latest = 0;
    for (const ZoomKeyframe& keyframe : renderer->zoomKeyframes) {
        int64_t start = keyframe.start, end = keyframe.end;
        MapRange(&start, &end);
        // A negative id means that nothing has been found yet, so the first candidate is accepted
        // whatever its start. This relies on stored keyframe ids not being negative.
        if (start <= time && (*id < 0 || start >= latest)) {
            latest = start;
            *id = keyframe.id;
        }
    }
    return *id < 0 ? E_FAIL : S_OK;
}

// Appends without sorting and without looking for a repeated id. FindZoomKeyframeIndex would keep
// returning the older entry of two with the same id.
HResult TimelineModel::AddZoomKeyframe(ZoomKeyframe record)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    renderer->zoomKeyframes.push_back(std::move(record));
    return S_OK;
}

HResult TimelineModel::ClearZoomKeyframes()
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    renderer->zoomKeyframes.clear();
    return S_OK;
}

// Returns 0 when a transition is found and 1 when not, so the result must not be read as a boolean
// success. Both times are zero in the second case.
int TimelineModel::GetTransitionTimesAt(int64_t time, int64_t* start, int64_t* end) const
{
    *start = 0;
    *end = 0;
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return 1;
    // MapRange works on a pair of times; the second is only there to fill the call, and the search
    // uses the mapped first one.
    int64_t t = time, unused = time;
    MapRange(&t, &unused);
    const int index = renderer->FindTransitionAt(t);
    if (!InRange(renderer->transitions, index))
        return 1;
    const TransitionRecord& entry = renderer->transitions[static_cast<size_t>(index)];
    *start = entry.EffectiveStart();
    *end = entry.EffectiveEnd();
    return 0;
}

int TimelineModel::CountZoomKeyframesOfItem(int ownerId) const
{
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return 0;
    return static_cast<int>(std::count_if(renderer->zoomKeyframes.begin(), renderer->zoomKeyframes.end(),
                                          [ownerId](const ZoomKeyframe& k) { return k.ownerItemId == ownerId; }));
}

// Counts n from zero among the keyframes of one owner, so valid values run from 0 to
// CountZoomKeyframesOfItem minus 1. The pointer leads into the list and is subject to the same
// limits as that of GetZoomKeyframeAt.
ZoomKeyframe* TimelineModel::FindZoomKeyframeOfItem(int ownerId, int n) const
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return nullptr;
    for (ZoomKeyframe& keyframe : renderer->zoomKeyframes)
        if (keyframe.ownerItemId == ownerId && n-- == 0)
            return &keyframe;
    return nullptr;
}

// ----- Markers -----

int TimelineModel::GetMarkerCount() const
{
    // Empty slots are counted as well, so GetMarkerAt can return null for an index below this
    // count.
    const RendererSurface* renderer = GetRenderer();
    return renderer ? static_cast<int>(renderer->markers.size()) : 0;
}

// The list keeps ownership of the marker. Null stands for a bad index, an empty slot or a missing
// renderer alike.
TimelineMarker* TimelineModel::GetMarkerAt(int index) const
{
    const RendererSurface* renderer = GetRenderer();
    return renderer && InRange(renderer->markers, index) ? renderer->markers[static_cast<size_t>(index)].get()
                                                         : nullptr;
}

TimelineMarker* TimelineModel::FindMarker(int id) const
{
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return nullptr;
    for (const auto& marker : renderer->markers)
        if (marker && marker->GetId() == id)
            return marker.get();
    return nullptr;
}

// Searches from the back, so for a repeated id it gives the last position, whereas FindMarker
// returns the first such marker. A missing renderer counts as zero markers and ends in -1.
int TimelineModel::FindMarkerIndex(int id) const
{
    for (int index = GetMarkerCount() - 1; index >= 0; --index) {
        const TimelineMarker* marker = GetMarkerAt(index);
        if (marker && marker->GetId() == id)
            return index;
    }
    return -1;
}

void TimelineModel::RemoveMarker(int id)
{
    const int index = FindMarkerIndex(id);
    if (index >= 0)
        RemoveMarkerAt(index);
}

// ----- Annotation elements -----

int TimelineModel::GetAnnotationElementCount() const
{
    const RendererSurface* renderer = GetRenderer();
    return renderer ? static_cast<int>(renderer->annotationElements.size()) : 0;
}

// The element stays owned by the list, and callers must be ready for null even at an index within
// the count.
AnnotationElement* TimelineModel::GetAnnotationElementAt(int index) const
{
    const RendererSurface* renderer = GetRenderer();
    return renderer && InRange(renderer->annotationElements, index)
               ? renderer->annotationElements[static_cast<size_t>(index)].get()
               : nullptr;
}

AnnotationElement* TimelineModel::FindAnnotationElement(int id) const
{
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return nullptr;
    for (const auto& element : renderer->annotationElements)
        if (element && element->GetId() == id)
            return element.get();
    return nullptr;
}

// Runs backwards like FindMarkerIndex: the last of several elements with one id is reported, while
// FindAnnotationElement takes the first.
int TimelineModel::FindAnnotationElementIndex(int id) const
{
    for (int index = GetAnnotationElementCount() - 1; index >= 0; --index) {
        const AnnotationElement* element = GetAnnotationElementAt(index);
        if (element && element->GetId() == id)
            return index;
    }
    return -1;
}

// Matches the exact time only, with no tolerance. The output is emptied before the renderer is
// checked, so no old pointers remain after E_FAIL. The pointers are borrowed from the list.
HResult TimelineModel::ListAnnotationElementsAt(int64_t time, std::vector<AnnotationElement*>* out) const
{
    out->clear();
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    for (const auto& element : renderer->annotationElements)
        if (element && element->GetTime() == time)
            out->push_back(element.get());
    return S_OK;
}

// Finds the earliest element time later than the first argument and not beyond the limit, in any
// list order. With times 30, 80 and 50, after = 30 and limit = 100, the result goes from 100 to 80
// to 50. The limit itself comes back when nothing lies between.
int64_t TimelineModel::GetNextAnnotationElementTime(int64_t after, int64_t limit) const
{
    const int64_t from = after;
    int64_t next = limit;
    for (int index = 0; index < GetAnnotationElementCount(); ++index) {
        const AnnotationElement* element = GetAnnotationElementAt(index);
        if (element && element->GetTime() > from && element->GetTime() <= next)
            next = element->GetTime();
    }
    return next;
}

// ----- Captions -----

int TimelineModel::GetCaptionCount() const
{
    const RendererSurface* renderer = GetRenderer();
    return renderer ? static_cast<int>(renderer->captions.size()) : 0;
}

CaptionRecord* TimelineModel::GetCaptionAt(int index) const
{
    RendererSurface* renderer = GetRenderer();
    return renderer && InRange(renderer->captions, index) ? &renderer->captions[static_cast<size_t>(index)]
                                                          : nullptr;
}

// Gives the stored text as it is, without the line handling of GetCaptionText. Both outputs are
// reset first, so they hold zero and an empty string when the index is bad.
bool TimelineModel::GetCaption(int index, int64_t* time, wxString* text) const
{
    *time = 0;
    text->clear();
    const CaptionRecord* caption = GetCaptionAt(index);
    if (!caption)
        return false;
    *time = caption->time;
    *text = caption->text;
    return true;
}

// Zero is also the answer for a missing caption; use GetCaption where that has to be told from a
// caption at time zero.
int64_t TimelineModel::GetCaptionTime(int index) const
{
    const CaptionRecord* caption = GetCaptionAt(index);
    return caption ? caption->time : 0;
}

void TimelineModel::GetCaptionText(int index, wxString* text) const
{
    const CaptionRecord* caption = GetCaptionAt(index);
    if (!caption) {
        text->clear();
        return;
    }
    if (caption->lines.empty()) {
        *text = caption->text;
        // No null check is needed here: the caption was found in this renderer's list, so the
        // renderer exists.
        RendererSurface* renderer = GetRenderer();
        renderer->LayOutCaptionText(text, renderer->captionLayoutWord, 3);
        return;
    }
    // At most three lines are shown.
    *text = caption->lines[0];
    for (size_t line = 1; line < caption->lines.size() && line < 3; ++line)
        *text += CaptionLineSeparator + caption->lines[line];
}

// Moves the captions at or after the given time and leaves earlier ones alone. The clamp looks at
// the entry before, so it depends on the list being in time order. The result is the size of the
// whole list, not the number of captions moved.
int TimelineModel::ShiftCaptions(int64_t from, int64_t length)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return 0;
    std::lock_guard<std::mutex> lock(renderer->captionLock);
    const int64_t start = from, shift = length;
    auto& captions = renderer->captions;
    for (size_t index = 0; index < captions.size(); ++index) {
        CaptionRecord& caption = captions[index];
        if (caption.time < start)
            continue;
        int64_t moved = caption.time + shift;
        // Only a backward shift can run into the caption before, whose time is already final at
        // this point. With captions at 10,000,000 and 12,000,000, a start of 11,000,000 and a
        // shift of -5,000,000, the second would land on 7,000,000 and is held at 10,333,333.
        if (shift < 0 && index > 0)
            moved = std::max(moved, captions[index - 1].time + MinimumCaptionSpacing);
        caption.time = moved;
    }
    return static_cast<int>(captions.size());
}

void TimelineModel::SetCaptionLayoutWord(uint32_t word)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    // Stored on the renderer even when there is no compositor, because GetCaptionText lays out its
    // text with this value.
    renderer->captionLayoutWord = word;
    if (std::shared_ptr<CompositorFilter> compositor = QueryRendererInterface())
        compositor->SetCaptionWord(word);
}

bool TimelineModel::IsCaptionDisplayOn() const
{
    const RendererSurface* renderer = GetRenderer();
    return renderer && renderer->IsCaptionDisplayOn();
}

void TimelineModel::SetCaptionDisplayOn(bool on)
{
    if (RendererSurface* renderer = GetRenderer())
        renderer->SetCaptionDisplayOn(on);
}

// ----- Model-level services over the lists -----

std::shared_ptr<CompositorFilter> TimelineModel::QueryRendererInterface() const
{
    RendererSurface* renderer = GetRenderer();
    return renderer ? renderer->QueryCompositor() : nullptr;
}

// Tells whether a main video item owns a marker, overlay object, zoom keyframe or annotation
// element. Items of other streams give false before any list is searched.
bool TimelineModel::IsItemReferenced(int id) const
{
    if (!IsItemOfStream(StreamMainVideo, id))
        return false;
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return false;
    for (const auto& marker : renderer->markers)
        if (marker && marker->ownerItemId == id)
            return true;
    for (const auto& object : renderer->overlayObjects)
        if (object && object->ownerItemId == id)
            return true;
    for (const ZoomKeyframe& keyframe : renderer->zoomKeyframes)
        if (keyframe.ownerItemId == id)
            return true;
    for (const auto& element : renderer->annotationElements)
        if (element && element->ownerItemId == id)
            return true;
    return false;
}

void TimelineModel::SyncObjectTimesToMarks()
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    for (const auto& object : renderer->overlayObjects) {
        if (!object || !(object->kind & OverlayObject::KindMarkerTimed) ||
            object->anchor.mode != ObjectTimeAnchor::ModeMark)
            continue;
        // If the mark no longer exists, the object keeps the time it was last given.
        if (const TimelineMarker* marker = FindMarker(object->anchor.markId))
            object->anchor.markTime = marker->GetTime();
    }
}

// Adds a record without checking whether the item already has one. The rectangle is fitted once,
// from the frame size at the time of the call.
void TimelineModel::AddMediaRecord(int itemId, const ItemVisualProperties& source)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    auto record = std::make_unique<ItemMediaRecord>(itemId, this);
    record->firstTime = source.firstTime;
    record->secondTime = source.secondTime;
    record->sourceWidth = source.sourceWidth;
    record->sourceHeight = source.sourceHeight;
    int frameWidth = 0, frameHeight = 0;
    GetFrameSize(&frameWidth, &frameHeight);
    record->rect = renderer->FitMediaRect(frameWidth, frameHeight, source.sourceWidth, source.sourceHeight);
    record->factor = 1.0f;
    renderer->mediaRecords.push_back(std::move(record));
}
