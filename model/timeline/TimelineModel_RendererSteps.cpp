// Steps of the renderer bridge that work on the editing timeline and the items' media:
// track objects, the timeline step, transition overlaps, audio levels of media
// segments, the renderer's stored source, and releasing the shared media sources.
#include "model/media/MediaFileInfo.h"
#include "model/media/MediaSourceCache.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <algorithm>
#include <list>

namespace {

// Releases shared media and turns item and transition data into edits on the renderer's tracks.
// The release methods close cache entries before they drop the items' references.
// CollapseTransitionOverlaps works through the renderer's own transition list, so transitions must
// have been added to the renderer beforehand. ApplyItemAudioLevels collects spans in timeline
// time, one level factor each and ordered by start, writes them, and then fills the gaps between
// them with the item's own level.
struct LevelSpan {
    int64_t start;
    int64_t end;
    double factor;
};

} // namespace

// The items let go of their media in either case. With resetSources the cache entries are also
// closed and marked for reopening, but they stay registered, unlike in ReleaseAllMedia.
void TimelineModel::ReleaseItemMedia(bool resetSources)
{
    if (resetSources) {
        for (int index = g_mediaSourceCache.GetCount() - 1; index >= 0; --index) {
            g_mediaSourceCache.Close(index);
            g_mediaSourceCache.MarkForReopen(index);
        }
    }
    for (const auto& [id, item] : m_items)
        item->media.reset();
}

void TimelineModel::ReleaseAllMedia(bool deleteObjects)
{
    for (int index = 0; index < g_mediaSourceCache.GetCount(); ++index)
        g_mediaSourceCache.Close(index);
    // Unregistering runs from the last index down, so removing an entry cannot shift those still
    // to be visited.
    for (int index = g_mediaSourceCache.GetCount() - 1; index >= 0; --index)
        g_mediaSourceCache.Unregister(index);
    // Without deleteObjects the items and the working snapshot keep their media references
    // although the cache entries behind them are gone.
    if (deleteObjects) {
        for (const auto& [id, item] : m_items)
            item->media.reset();
        m_workingSnapshot.reset();
    }
    g_mediaSourceCache.ReleaseResources();
}

HResult TimelineModel::GetStreamTrackObject(int stream, std::shared_ptr<RendererTrack>* out) const
{
    out->reset();
    bool video = false;
    int index = 0;
    if (!FindStreamTrack(stream, &video, &index))
        return E_FAIL;
    return GetRenderer()->GetTrackObject(video, index, out);
}

// A renderer created here lives only until the method returns, so the step data must not keep
// pointers into it.
HResult TimelineModel::RunTimelineStep(TimelineStepData* a, TimelineStepData* b)
{
    if (!a || !b)
        return E_FAIL;
    // Without a renderer of its own the model asks a fresh one for its timeline.
    std::unique_ptr<RendererSurface> fresh;
    RendererSurface* renderer = GetRenderer();
    if (!renderer) {
        fresh = CreateRenderer(*this);
        renderer = fresh.get();
    }
    if (!renderer)
        return E_FAIL;
    // The editing group must run at the model's frame rate before the step; it is set only when it
    // differs.
    if (renderer->GetGroupOutputFrameRate(RendererGroup::Editing) != GetFrameRate()) {
        renderer->SetGroupOutputFrameRate(RendererGroup::Editing, GetFrameRate());
        renderer->GetGroupOutputFrameRate(RendererGroup::Editing);
    }
    return renderer->RunTimelineStep(a, b);
}

int TimelineModel::CollapseTransitionOverlaps(int flag)
{
    RendererSurface* renderer = GetRenderer();
    if (!renderer)
        return E_FAIL;
    std::shared_ptr<RendererTrack> mainTrack, secondTrack;
    renderer->GetTrackObject(true, renderer->mainVideoTrackIndex, &mainTrack);
    // The second track stays empty unless its index is valid and m_stream1AsVideo is set, and an
    // empty track is skipped in the loop below.
    if (renderer->stream7AudioTrackIndex >= 0 && m_stream1AsVideo)
        renderer->GetTrackObject(false, renderer->stream7AudioTrackIndex, &secondTrack);

    auto& transitions = renderer->transitions;
    // Goes from the last transition to the first, so that with records ordered by start, the
    // earlier positions are still unshifted when their turn comes. Take transitions at 100 to 110
    // and 300 to 320. The second has span -20 and moves to 280 to 300; then the first has span
    // -10, moves to 90 to 100 and takes the second along to 270 to 290.
    for (size_t index = transitions.size(); index-- > 0;) {
        // Position and span are copied first because the inner loop also shifts this very record.
        const int64_t at = transitions[index].start;
        const int64_t span = transitions[index].start - transitions[index].end;
        if (mainTrack)
            renderer->RemoveTrackSpan(*mainTrack, at, span);
        if (secondTrack)
            renderer->RemoveTrackSpan(*secondTrack, at, span);
        for (TransitionRecord& other : transitions) {
            if (other.start >= at) {
                other.start = other.start + span;
                other.end = other.end + span;
            }
        }
    }
    int combined = 0;
    for (int group = 0; group < renderer->GetGroupCount(); ++group)
        combined |= renderer->RebuildGroup(group, m_stream1AsVideo ? 0 : 1);
    // ApplyRendererUpdate passes 0 because it runs the renderer's update itself right afterwards.
    if (flag)
        UpdateRendererAndPreview(1);
    return combined;
}

// Returns S_FALSE for an item without media, whose level is needed further down. The results of
// the single ramps are not checked, so S_OK means the levels were worked out, not that each write
// succeeded.
HResult TimelineModel::ApplyItemAudioLevels(int id)
{
    const TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    if (!item->media)
        return S_FALSE;
    // Media segments play at their file's level, merged where they overlap.
    std::list<LevelSpan> spans;
    for (const auto& segment : item->segments) {
        if (segment->type != SegmentMedia)
            continue;
        LevelSpan span{item->start + segment->start, item->start + segment->end,
                       g_mediaSourceCache.GetLevelFactor(static_cast<const MediaSegment&>(*segment).path)};
        // Both comparisons are strict, so spans that only touch, such as 0 to 100 and 100 to 200,
        // stay separate.
        auto at = std::find_if(spans.begin(), spans.end(), [&](const LevelSpan& placed) {
            return std::max(placed.start, span.start) < std::min(placed.end, span.end);
        });
        if (at != spans.end()) {
            at->start = std::max(at->start, span.start);
            at->end = std::min(at->end, span.end);
            continue;
        }
        // Inserting before the first later start keeps the list ordered, which the gap walk below
        // relies on.
        at = std::find_if(spans.begin(), spans.end(), [&](const LevelSpan& placed) { return placed.start > span.start; });
        spans.insert(at, span);
    }
    for (const LevelSpan& span : spans) {
        const float factor = static_cast<float>(span.factor);
        WriteItemLevelRamp(id, span.start, span.end, factor, factor);
    }
    // The item's own level holds everywhere else.
    const double level = item->media->GetLevelFactor();
    // A level of 1.0 changes nothing and one of zero or less is not applied; either way the gaps
    // are left alone.
    if (level > 0.0 && level != 1.0) {
        const float factor = static_cast<float>(level);
        int64_t from = item->start;
        // For an item from 0 to 1000 with one span from 200 to 300, this writes 0 to 200, and the
        // last step after the loop writes 300 to 1000.
        for (const LevelSpan& span : spans) {
            if (span.start > from)
                WriteItemLevelRamp(id, from, span.start, factor, factor);
            from = std::max(from, span.end);
        }
        if (from < item->end)
            WriteItemLevelRamp(id, from, item->end, factor, factor);
    }
    return S_OK;
}

// Hands out the first stored source value and reports whether the stored path can be read. The
// facts that are read serve only for that test and are dropped.
HResult TimelineModel::ProbeRendererSource(int64_t* out, int value)
{
    RendererSurface* renderer = GetRenderer();
    *out = renderer->sourceValues[0];
    MediaFileFacts facts;
    (void)value;
    return GetMediaFileInfo(renderer->sourcePath, &facts, 1);
}

// Returns 0 when a lead-in is found and 1 when not, with the value left at zero. A transition from
// 90 to 110 over a clip starting at 100 gives 10. The clip must start strictly inside the
// transition; one that starts on either edge has no lead-in.
int TimelineModel::GetItemLeadIn(int id, int64_t* value) const
{
    // An object that begins with its clip shows from the start of the transition
    // that leads into the clip.
    *value = 0;
    const TimelineItem* item = Find(id);
    if (!item || item->stream != StreamMainVideo)
        return 1;
    for (const auto& [otherId, other] : m_items) {
        if (other->stream == StreamTransition && other->start < item->start && item->start < other->end) {
            *value = item->start - other->start;
            return 0;
        }
    }
    return 1;
}

void TimelineModel::RefreshAsIsItemFrameSizes()
{
    for (const auto& [id, item] : m_items) {
        if (!item->HasFlag(ItemFlagAsIs))
            continue;
        MediaFileFacts facts;
        if (Failed(GetMediaFileInfo(MediaPathOf(*item), &facts, 1)))
            continue; // a file that cannot be read keeps the sizes the item has
        // The renderer adjusts these copies in place; without one the file's own sizes are stored.
        int width = facts.width, height = facts.height;
        if (RendererSurface* renderer = GetRenderer())
            renderer->AdjustFrameSize(&width, &height);
        item->width = width;
        item->height = height;
    }
}
