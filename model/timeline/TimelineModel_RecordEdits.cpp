// Edits of the time-stamped record lists the renderer keeps: captions, markers and
// annotation elements, and the id space that markers and annotation elements share.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <algorithm>

namespace {

// Markers closer than this to one another are refused.
constexpr int64_t MinimumMarkerSpacing = 100 * UnitsPerMillisecond;
// Ids of markers and annotation elements start above this.
constexpr int FirstRecordId = 1001;

} // namespace

// ----- Captions -----

void TimelineModel::AddCaption(const CaptionRecord& caption)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    // MapRange works on a pair of times, so the single time goes in as both ends and the second
    // result is dropped. The list stores the mapped time, not the one the caller passed.
    int64_t time = caption.time, unused = caption.time;
    MapRange(&time, &unused);
    CaptionRecord record(this);
    record.time = time;
    record.text = caption.text;
    record.lines = caption.lines;
    std::lock_guard<std::mutex> lock(renderer->captionLock);
    auto& captions = renderer->captions;
    // Inserting before the first strictly later entry keeps the list in time order, which the
    // other caption edits rely on. Equal times keep their order of arrival: a new 20 added to 10,
    // 20, 30 lands at index 2.
    auto at = std::find_if(captions.begin(), captions.end(),
                           [time](const CaptionRecord& entry) { return entry.time > time; });
    captions.insert(at, std::move(record));
}

// With mergeText set, the deleted caption's text moves to the end of the caption before it; index
// 0 has none before it, so its text is lost. An index out of range changes nothing, yet the
// listener is still told, and the return value is the listener's, not a sign that something was
// deleted.
int TimelineModel::DeleteCaption(int index, int mergeText)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return 0;
    {
        std::lock_guard<std::mutex> lock(renderer->captionLock);
        auto& captions = renderer->captions;
        if (index >= 0 && static_cast<size_t>(index) < captions.size()) {
            if (mergeText && index > 0)
                captions[static_cast<size_t>(index) - 1].text +=
                    CaptionJoiningText + captions[static_cast<size_t>(index)].text;
            captions.erase(captions.begin() + index);
        }
    }
    // The inner scope has already released captionLock, so a listener that reads the captions
    // under that lock does not deadlock.
    return NotifyItemsChanged();
}

void TimelineModel::RemoveLastCaption()
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    std::lock_guard<std::mutex> lock(renderer->captionLock);
    if (!renderer->captions.empty())
        renderer->captions.pop_back();
}

void TimelineModel::ClearCaptions()
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return;
    std::lock_guard<std::mutex> lock(renderer->captionLock);
    renderer->captions.clear();
}

// Cuts a time range out of the captions and closes the gap. A caption lasts until the next one
// starts, the last one until the duration. With unchanged mapping, range 10 to 20, duration 40 and
// captions at 5, 12, 18 and 30, the one at 12 is erased and the others end up at 5, 10 and 20.
// Returns 1 only if a caption was erased, not if some were just moved.
int TimelineModel::DeleteCaptionRange(int64_t start, int64_t end)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return 0;
    MapRange(&start, &end);
    const int64_t length = end - start;
    const auto mapped = [this](int64_t time) {
        int64_t unused = time;
        MapRange(&time, &unused);
        return time;
    };
    int result = 0;
    std::lock_guard<std::mutex> lock(renderer->captionLock);
    auto& captions = renderer->captions;
    for (size_t index = 0; index < captions.size();) {
        const int64_t t = mapped(captions[index].time);
        // Walking forward matters here: the next caption still has its old time when it serves as
        // this one's end.
        const int64_t captionEnd = index + 1 < captions.size() ? mapped(captions[index + 1].time) : mapped(GetDuration());
        if (t < start) {
            ++index;
            continue;
        }
        if (captionEnd > end) {
            // A caption reaching past the range keeps its text and starts where it ended.
            captions[index].time = t >= end ? captions[index].time - length : start;
            ++index;
        } else {
            // The next caption slides into this index, so the index must not advance.
            captions.erase(captions.begin() + static_cast<std::ptrdiff_t>(index));
            result = 1;
        }
    }
    return result;
}

int TimelineModel::TrimCaptionsToDuration()
{
    UpdateDuration();
    const int count = GetCaptionCount();
    if (count == 0)
        return 0;
    int64_t last = GetCaptionTime(count - 1), unused = last;
    // A caption starting exactly at the duration has no time left to show, so it is trimmed too.
    if (last < m_duration)
        return 0;
    MapRange(&last, &unused);
    return DeleteCaptionRange(m_duration, last + 1);
}

HResult TimelineModel::SetCaptionOption(uint32_t word)
{
    // The word is stored even when a reflow is already running, in which case the call below does
    // nothing and yields 0.
    SetCaptionLayoutWord(word);
    return ReflowTimeline();
}

// ----- Markers -----

HResult TimelineModel::AddMarker(std::unique_ptr<TimelineMarker> marker)
{
    RendererSurface* renderer = GetRenderer();
    // The marker is taken over by value, so a refused one is destroyed on return.
    if (!renderer || !marker || !IsItemOfStream(StreamMainVideo, marker->ownerItemId))
        return E_FAIL;
    marker->host = this;
    const int64_t time = marker->GetTime();
    auto& markers = renderer->markers;
    // The spacing test is strict on both sides: a marker exactly 100 ms from another is accepted,
    // one 99 ms away is refused.
    for (const auto& existing : markers) {
        const int64_t d = existing->GetTime() - time;
        if (existing && -MinimumMarkerSpacing < d && d < MinimumMarkerSpacing)
            return E_FAIL;
    }
    size_t position = 0;
    // Ends one past the last earlier marker: for times 0, 500 and 900, a new 700 gets position 2.
    for (size_t index = 0; index < markers.size(); ++index)
        if (markers[index] && markers[index]->GetTime() < time)
            position = index + 1;
    marker->SetFlag(1);
    markers.insert(markers.begin() + static_cast<std::ptrdiff_t>(position), std::move(marker));
    RebuildMarkPositions();
    return S_OK;
}

HResult TimelineModel::RemoveMarkerAt(int index)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer || index < 0 || static_cast<size_t>(index) >= renderer->markers.size())
        return E_FAIL;
    // Erasing destroys the marker and moves later ones down by one, so pointers to it and higher
    // indexes held elsewhere go stale.
    renderer->markers.erase(renderer->markers.begin() + index);
    renderer->markers.shrink_to_fit();
    return S_OK;
}

HResult TimelineModel::ClearMarkers()
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    renderer->markers.clear();
    renderer->markers.shrink_to_fit();
    return S_OK;
}

// Finds the lowest unused id from FirstRecordId up, or -1 without a renderer. Nothing is reserved:
// a second call gives the same id until a record using it is added.
int TimelineModel::NextFreeRecordId() const
{
    const RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return -1;
    std::vector<int> ids;
    for (const auto& marker : renderer->markers)
        if (marker)
            ids.push_back(marker->GetId());
    for (const auto& element : renderer->annotationElements)
        if (element)
            ids.push_back(element->GetId());
    // Ids can repeat (a marker and an element may share one): walk each once.
    std::sort(ids.begin(), ids.end());
    // With 1001, 1001, 1002 left as is, the walk would stop at the second 1001 and offer 1002,
    // which is taken.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    int candidate = FirstRecordId;
    // Counts up while the sorted ids run without a gap: 7, 1001, 1002, 1004 gives 1003.
    for (int id : ids) {
        if (id < FirstRecordId)
            continue;
        if (id != candidate)
            break;
        ++candidate;
    }
    return candidate;
}

// ----- Annotation elements -----

HResult TimelineModel::AddAnnotationElement(const AnnotationElement& element)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer || !Find(element.ownerItemId))
        return E_FAIL;
    // The renderer owns its own copy, so the caller's element stays independent. It is appended
    // whatever its time; SortAnnotationElements restores time order.
    auto copy = std::make_unique<AnnotationElement>(element);
    copy->host = this;
    renderer->annotationElements.push_back(std::move(copy));
    return S_OK;
}

HResult TimelineModel::RemoveAnnotationElementAt(int index)
{
    RendererSurface* renderer = GetRenderer();
    // The docked timeline pane is reading the list while it reloads its views.
    if (!renderer || m_viewReloadFlag || index < 0 || static_cast<size_t>(index) >= renderer->annotationElements.size())
        return E_FAIL;
    renderer->annotationElements.erase(renderer->annotationElements.begin() + index);
    renderer->annotationElements.shrink_to_fit();
    return S_OK;
}

void TimelineModel::RemoveAnnotationSubRecord(int id, int subRecordIndex, int removeEmpty)
{
    // Searching from the end means that, if an id repeats, only the last element bearing it is
    // changed.
    for (int index = GetAnnotationElementCount() - 1; index >= 0; --index) {
        AnnotationElement* element = GetAnnotationElementAt(index);
        if (!element || element->GetId() != id)
            continue;
        auto& subRecords = element->subRecords;
        if (subRecordIndex >= 0 && static_cast<size_t>(subRecordIndex) < subRecords.size())
            subRecords.erase(subRecords.begin() + subRecordIndex);
        // A negative subRecordIndex asks for the whole element to go. Otherwise it goes only when
        // removeEmpty is set and no sub-records are left.
        if (subRecordIndex < 0 || (removeEmpty && subRecords.empty()))
            RemoveAnnotationElementAt(index);
        return;
    }
}

HResult TimelineModel::GetAnnotationElementList(AnnotationElementIterator* out) const
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    *out = AnnotationElementIterator(&renderer->annotationElements);
    return S_OK;
}

HResult TimelineModel::SortAnnotationElements()
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    // Elements with equal times keep their relative order. Indexes taken before the sort may no
    // longer point to the same element.
    std::stable_sort(renderer->annotationElements.begin(), renderer->annotationElements.end(),
                     [](const auto& a, const auto& b) { return a->GetTime() < b->GetTime(); });
    return S_OK;
}

int TimelineModel::NotifyItemsChanged()
{
    return m_itemChangeListener ? m_itemChangeListener->OnItemsChanged() : 0;
}
