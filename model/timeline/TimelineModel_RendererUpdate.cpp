// The second half of every reflow: the renderer's editing timeline rebuilt from the
// items (or from a frozen snapshot of them), under the renderer's update lock, and the
// queue through which reflows hand their snapshots over on the model's own thread.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "platform/thread/UiDispatcher.h"

#include <chrono>

namespace {

// How long the update waits for playback to let go of the renderer.
constexpr std::chrono::milliseconds UpdateLockWait{1};

// Appended to the path of a recording that is played through its companion file.
const wxString RecordingSourceSuffix = wxT(".screen");

} // namespace

// True only when the caller is on the model's own thread and that is also the user interface
// thread, since posted updates run there.
bool TimelineModel::UpdatesWaitForOwnerThread() const
{
    // Only the model's own thread delivers queued updates. A model that lives on
    // another thread (a production's private copy) is brought up to date at once.
    return std::this_thread::get_id() == m_ownerThread && GetUiDispatcher().IsUiThread();
}

void TimelineModel::QueueRendererUpdate(RendererUpdateRequest request)
{
    // A newer snapshot supersedes one that has not been applied yet.
    if (!m_queuedUpdates.empty()) {
        // The refresh wish of the replaced request is carried over, otherwise dropping it would
        // lose a refresh that was already asked for. Clearing before each push keeps at most one
        // request waiting.
        request.refreshFormat |= m_queuedUpdates.back().refreshFormat;
        m_queuedUpdates.clear();
    }
    m_queuedUpdates.push_back(std::move(request));
    if (!m_queueToken)
        m_queueToken = std::make_shared<TimelineModel*>(this);
    // The posted work holds only a weak token: once the model is gone it does nothing.
    GetUiDispatcher().Post([token = std::weak_ptr<TimelineModel*>(m_queueToken)] {
        if (std::shared_ptr<TimelineModel*> model = token.lock())
            (*model)->RunQueuedUpdates();
    });
}

// Returns how many requests were taken from the queue, including those whose update failed or was
// put off; the latter show in m_hasDeferredUpdate.
int TimelineModel::RunQueuedUpdates()
{
    int count = 0;
    while (!m_queuedUpdates.empty()) {
        // The request leaves the queue before it is applied, so a completion that runs the queue
        // again cannot apply it twice. The local copy also keeps the snapshot alive, which the
        // update receives only as a pointer.
        RendererUpdateRequest request = std::move(m_queuedUpdates.front());
        m_queuedUpdates.erase(m_queuedUpdates.begin());
        ApplyRendererUpdate({.refreshAudio = request.refreshFormat != 0, .fullRefresh = request.refreshFormat != 0},
                            &request.items, std::move(request.records));
        ++count;
    }
    return count;
}

HResult TimelineModel::ApplyDeferredUpdate()
{
    if (!m_hasDeferredUpdate)
        return S_FALSE;
    // The flag is cleared before the reflow and read after it. ApplyRendererUpdate sets it again
    // when the renderer's lock is still busy, so a flag that is back means the update is still
    // owed.
    m_hasDeferredUpdate = false;
    ReflowTimeline({.queueUpdate = false, .compact = false});
    return m_hasDeferredUpdate ? E_FAIL : S_OK;
}

// Adds the source first, then applies the segments and trims, because those take parts out of what
// was just placed. A locked stream gets no source, yet its segments and trims are still passed on.
void TimelineModel::AddVideoSourceOf(RendererSurface& renderer, const TimelineItem& item, int id, bool second)
{
    const int stream = second ? StreamSecondVideo : StreamMainVideo;
    if (!IsStreamLocked(stream)) {
        const int64_t start = item.start;
        if (item.HasFlag(ItemFlagAsIs | ItemFlagRecording)) {
            // These items play from the beginning of their media for as long as they last on the
            // timeline: an item from 100 to 400 plays media 0 to 300.
            const int64_t length = item.end - item.start;
            const wxString path = item.HasFlag(ItemFlagAsIs) ? item.path + RecordingSourceSuffix : item.path;
            if (second)
                renderer.ReplaceSourceMedia(path, start, start + length, 0, length);
            else
                renderer.AddRecordingSource(path, start, length);
        } else if (item.HasFlag(ItemFlagAsIsUnbound)) {
            if (second)
                renderer.ReplaceSourceMedia(item.path, start, item.end, item.mediaIn, item.mediaOut);
            else
                renderer.AddVideoSource(stream, item.path, start, item.end, item.mediaIn, item.mediaOut);
        } else {
            // The whole media is placed, even beyond the item's end; cuts and TrimSource then
            // bring it down to the part the item shows.
            const int64_t end = start + item.mediaDuration;
            if (second)
                renderer.ReplaceSourceMedia(item.path, start, end, 0, item.mediaDuration);
            else
                renderer.AddVideoSource(stream, item.path, start, end, 0, item.mediaDuration);
        }
    }
    for (const auto& segment : item.segments)
        if (segment->type != SegmentLevelRamp && segment->type != SegmentMedia)
            segment->ApplyToItem(id, item.start, *this);
    TrimSource(renderer, item, id);
}

// Takes off the media lying outside the item's visible range. Items with either flag are skipped,
// since AddVideoSourceOf already placed them with exactly the range they play.
void TimelineModel::TrimSource(RendererSurface& renderer, const TimelineItem& item, int id)
{
    if (item.HasFlag(ItemFlagAsIsUnbound | ItemFlagAsIs))
        return;
    const int64_t total = item.end - item.start + item.outerOut + item.outerIn;
    if (item.outerIn > 0)
        renderer.TrimItem(id, 0, item.outerIn);
    // The tail is given in positions that hold after the front has gone, so the order matters.
    // With a visible length of 100, outerIn 10 and outerOut 20, the total is 130. The front trim
    // takes 0 to 10 and leaves 120, and the tail is then 100 to 120.
    if (item.outerOut > 0)
        renderer.TrimItem(id, total - item.outerOut - item.outerIn, total - item.outerIn);
}

// The track index is read from the renderer unchecked, so one must be attached. A stop request
// ends the loop between items and leaves the track partly filled.
void TimelineModel::AddAudioSources(RendererSurface& renderer, const ReadOnlyBucket& bucket, int stream)
{
    if (IsStreamLocked(stream))
        return;
    const int track = AudioTrackIndexOfStream(stream);
    for (const auto& entry : bucket) {
        if (Stopped())
            return;
        const TimelineItem& item = *entry.item;
        if (!item.hasAudio)
            continue;
        renderer.AddAudioSource(track, item.path, item.start, item.start + item.mediaDuration, 0,
                                item.mediaDuration);
        for (size_t index = 0; index < item.segments.size(); ++index) {
            const ItemSegment& segment = *item.segments[index];
            if (segment.type == SegmentCut) {
                segment.ApplyToItem(entry.id, item.start, *this);
                continue;
            }
            if (segment.type != SegmentLevelRamp)
                continue;
            // Constant gains over the same span that follow a ramp fold into it.
            LevelRampSegment ramp = static_cast<const LevelRampSegment&>(segment);
            while (index + 1 < item.segments.size()) {
                const ItemSegment& next = *item.segments[index + 1];
                if (next.type != SegmentLevelRamp || next.start != ramp.start || next.end != ramp.end)
                    break;
                const auto& gain = static_cast<const LevelRampSegment&>(next);
                if (gain.startLevel != gain.endLevel)
                    break;
                // A ramp from 0.2 to 1.0 followed by a constant gain of 0.5 becomes one ramp from
                // 0.1 to 0.5. The index moves past each folded gain, so it is not applied a second
                // time.
                ramp.startLevel *= gain.startLevel;
                ramp.endLevel *= gain.startLevel;
                ++index;
            }
            ramp.ApplyToItem(entry.id, item.start, *this);
        }
        if (m_sourceChangeListener && !m_sourceChangeSuppressed)
            m_sourceChangeListener->OnSourcesChanged();
        TrimSource(renderer, item, entry.id);
    }
}

// Empties the renderer's timeline and fills it again in a fixed order: main video, second video,
// then the audio streams. With a frozen snapshot the items come from there, so edits made to the
// model since then do not enter the buckets. The caller holds the renderer's update lock.
void TimelineModel::RebuildRendererSources(const ItemSnapshot* frozen)
{
    RendererSurface& renderer = *GetRenderer();
    renderer.ClearTimeline();
    {
        // Held just for the clearing; the block ends before the render graph is scrapped.
        std::lock_guard<std::mutex> lock(renderer.transitionLock);
        renderer.transitions.clear();
    }
    renderer.ScrapRenderGraph();

    ReadOnlyBucket main, mainAudio, second, secondAudio, audio, extraAudio;
    // The generic lambda lets the snapshot and the live items, which may be different container
    // types, go through the same sorting.
    const auto sort = [&](const auto& items) {
        FillStreamBuckets<ReadOnlyBucket>(items, &main, &mainAudio, &second, &secondAudio, &audio, &extraAudio,
                                          nullptr, false);
    };
    if (frozen)
        sort(*frozen);
    else
        sort(m_items);

    for (const auto& entry : main) {
        if (Stopped())
            return;
        AddVideoSourceOf(renderer, *entry.item, entry.id, false);
    }
    for (const auto& entry : second) {
        if (Stopped())
            return;
        const TimelineItem& item = *entry.item;
        AddVideoSourceOf(renderer, item, entry.id, true);
        if (!renderer.exchangeFlags[0] && !renderer.exchangeFlags[1])
            continue;
        const int count = ApplyToRecordOfObject(entry.id, 1);
        for (int index = 0; index < count; ++index) {
            int64_t first = 0, last = 0;
            GetItemRecordTimes(entry.id, index, &first, &last, 1);
            // MapRange writes through its pointers, so the item's range is copied anew in each
            // round instead of being mapped twice.
            int64_t itemStart = item.start, itemEnd = item.end;
            MapRange(&itemStart, &itemEnd);
            MapRange(&first, &last);
            // Only ranges lying wholly inside the item count: for a mapped item from 100 to 200, a
            // range of 120 to 150 is passed on and one of 90 to 120 is not.
            if (itemStart <= first && last <= itemEnd)
                renderer.ApplySnapshotEdit(first, last);
        }
    }
    AddAudioSources(renderer, mainAudio, StreamMainAudio);
    AddAudioSources(renderer, audio, StreamAudio);
    AddAudioSources(renderer, extraAudio, StreamExtraAudio);
    AddAudioSources(renderer, secondAudio, StreamSecondAudio);
}

// Steps run in a fixed order: audio refresh, sources, marks, transitions, collapsed overlaps, and
// the renderer's own update last. A stop request makes the remaining renderer steps drop out, but
// finish still runs. The returned result is that of the audio refresh alone, so later steps do not
// show in it.
HResult TimelineModel::ApplyRendererUpdate(RendererUpdateFlags flags, const ItemSnapshot* frozen,
                                           TransitionUpdateRecords records)
{
    m_changeEvent.Reset();
    m_updatePending = true;
    auto finish = [this] {
        m_updatePending = false;
        if (m_updateCompletion) {
            // The completion is moved out and the member cleared before the call, so the
            // completion can store a successor without it being wiped. At the end of a full pass
            // it runs while updateLock is still held; that mutex is not recursive, so the
            // completion must not lock it again on this thread.
            std::function<void()> completion = std::move(m_updateCompletion);
            m_updateCompletion = nullptr;
            completion();
        }
        // Set last, so whoever waits on the event wakes only after the completion has run.
        m_changeEvent.Set();
    };
    if (Stopped()) {
        finish();
        return E_FAIL;
    }
    RendererSurface* renderer = GetRenderer();
    std::unique_lock<std::timed_mutex> lock;
    if (renderer) {
        // Playback holds the lock while it reads the timeline: wait only briefly, and
        // release only a lock that was taken.
        lock = std::unique_lock<std::timed_mutex>(renderer->updateLock, std::defer_lock);
        if (!lock.try_lock_for(UpdateLockWait)) {
            // This path leaves without finish: the stored completion is kept and the event stays
            // reset until a later pass gets through. ApplyDeferredUpdate starts that pass.
            m_hasDeferredUpdate = true;
            m_updatePending = false;
            return E_FAIL;
        }
    }
    m_hasDeferredUpdate = false;

    HResult result = S_OK;
    if (flags.refreshAudio && !Stopped())
        result = RefreshAudioItems(255, -1, -1);
    if (renderer)
        RebuildRendererSources(frozen);
    RebuildMarkPositions();
    if (renderer && flags.fullRefresh && !Stopped()) {
        renderer->RefreshSources();
        GetVideoFormat(false);
    }
    // Transitions go in after the rebuild, which emptied the renderer's list, and before the
    // collapse, which reads that list.
    for (size_t index = 0; index < records.size(); ++index)
        if (renderer && !Stopped())
            renderer->AddTransition(*records[index], static_cast<int>(index), 0);
    records.clear();
    if (renderer && !Stopped())
        CollapseTransitionOverlaps(0);
    // The renderer mirrors the edited model into what it plays and tells whoever plays it.
    if (renderer && !Stopped())
        renderer->Update(0);
    if (renderer && flags.fullRefresh && !Stopped()) {
        if (renderer->hasPreviewWindow)
            renderer->HideVideoWindow();
        renderer->OnUpdateFinished();
    }
    finish();
    return result;
}
