// The second video's clips in the editing timeline: insertion, range deletion, the
// exchange of a span with the main video, the filler over the gaps, and the stretch
// mode of oversized main-video clips.
#include <cstdlib>

#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/MediaFileQueries.h"
#include "playback/PlaybackIds.h"
#include "playback/renderer/RendererLog.h"
#include "playback/renderer/TimelineRenderer.h"
#include "resources/StringTable.h"

namespace {

// Edits the second video's clip composition, in which each added clip gets a new track, and
// exchanges spans with the main video. Deletion and exchange share one pattern: every track is cut
// at both ends of the range, after which whole sources can be removed or moved without touching
// what lies outside. RebuildFiller derives its blanks from the start and stop of the clip tracks,
// so it has to run after such edits; the insertion, deletion and exchange here do not call it
// directly.
void SplitEveryTrackAt(EditComposition& composition, int64_t time)
{
    for (int layer = 0; layer < composition.LayerCount(); ++layer) {
        EditTrack* track = composition.Track(layer);
        if (!track) {
            LogRendererError(LoadResourceString(IDS_RENDERER_LAYER_NOT_TRACK));
            continue;
        }
        // Only a source that begins before the time is split; transitions keep their times.
        RendererBase::SplitTrackAt(*track, time);
    }
}

// Both ends count as inside, but a source that crosses either one does not, so callers cut the
// tracks at start and end first.
bool IsInside(const EditSource& source, int64_t start, int64_t end)
{
    return source.Start() >= start && source.Stop() <= end;
}

} // namespace

HResult TimelineRenderer::AddSecondVideoSource(const wxString& path, int64_t timelineStart, int64_t timelineStop,
                                               int64_t mediaStart, int64_t mediaStop, bool insert, bool reprobe)
{
    const auto lock = LockBase();
    // The lock may come back not owned; nothing has been changed at this point.
    if (!lock.owns_lock() || path.empty())
        return E_FAIL;

    // The file's length is read once, and only when a time needs it.
    int64_t duration = -1;
    const auto mediaDuration = [&] {
        if (duration < 0)
            duration = MediaFileQueries::Duration(path);
        return duration;
    };
    if (timelineStart < 0)
        timelineStart = 0;
    // A negative stop means the file's whole length from the start: start 200 and a 500-long file
    // give 200 to 700.
    if (timelineStop < 0)
        timelineStop = timelineStart + mediaDuration();
    // A reversed timeline range loses its start as well: 800 to 300 with a 500-long file becomes 0
    // to 500.
    if (timelineStop < timelineStart) {
        timelineStop = mediaDuration();
        timelineStart = 0;
    }
    if (mediaStart < 0)
        mediaStart = 0;
    if (mediaStop < 0)
        mediaStop = mediaDuration();
    if (mediaStop < mediaStart) {
        // A reversed media range plays the whole file.
        mediaStart = 0;
        mediaStop = mediaDuration();
    }
    // The length is taken after every correction above.
    const int64_t length = timelineStop - timelineStart;

    // Checked before the timeline is touched, so an unusable file moves no clips.
    if (!MediaFileQueries::IsUsable(path))
        return E_FAIL;
    EditComposition* clips = nullptr;
    const HResult fetched = GetSecondVideoComposition(&clips, secondVideoTrackIndex);
    if (Failed(fetched))
        return fetched;

    // Room is made before the new track exists, so the new clip is not shifted along with the
    // others.
    if (insert)
        MoveEverythingFrom(*clips, timelineStart, length);
    EditTrack* track = clips->InsertTrack(-1);
    const HResult added = AddSource(*track, path, timelineStart, timelineStop, mediaStart, mediaStop);
    if (Failed(added)) {
        // The track was made for this clip alone, so removing its whole layer takes nothing else
        // away.
        clips->RemoveLayer(clips->PriorityOf(track));
        LogRendererError(LoadResourceString(IDS_RENDERER_SECOND_CLIP_NOT_PLACED), added);
        return added;
    }
    if (reprobe)
        UpdateSecondVideoFormat(true);
    return S_OK;
}

HResult TimelineRenderer::DeleteRange(int64_t start, int64_t end, bool closeGap, int /*option*/, bool audioOnly)
{
    // The range 0 to 0 is accepted as nothing to do, for the audio as well.
    if (start == 0 && end == 0)
        return S_OK;
    if (audioOnly) {
        if (stream7AudioTrackIndex == -1)
            return static_cast<HResult>(-1);
        // The audio edits work on the current track; it is given back whatever happens.
        const int previousTrack = currentAudioTrack;
        currentAudioTrack = stream7AudioTrackIndex;
        const HResult result = DeleteAudioRange(StreamSecondAudio, start, end, closeGap);
        currentAudioTrack = previousTrack;
        return result;
    }

    EditComposition* clips = nullptr;
    const HResult fetched = GetSecondVideoComposition(&clips, secondVideoTrackIndex);
    if (Failed(fetched))
        return fetched;
    // With the range 100 to 300, a clip from 50 to 400 becomes 50 to 100, 100 to 300 and 300 to
    // 400, and only the middle piece is then inside. Without the cuts the clip would cross the
    // ends and stay whole.
    SplitEveryTrackAt(*clips, start);
    SplitEveryTrackAt(*clips, end);
    for (int layer = 0; layer < clips->LayerCount();) {
        EditTrack* track = clips->Track(layer);
        if (!track) {
            ++layer;
            continue;
        }
        bool removed = false;
        // The next source is looked up afresh after each removal, because the removed one is
        // destroyed at once. The loop stops at the first source that is not wholly inside.
        for (EditSource* source = track->NextSource(start); source && IsInside(*source, start, end);
             source = track->NextSource(start)) {
            track->RemoveSource(source);
            removed = true;
        }
        // Only a track emptied by this deletion is removed; one that was already empty stays.
        if (removed && track->SourceCount() == 0)
            clips->RemoveLayer(layer); // the next track moves into this index
        else
            ++layer;
    }
    if (closeGap)
        MoveEverythingFrom(*clips, start + 1, start - end);
    return S_OK;
}

HResult TimelineRenderer::DeleteRange(int stream, int64_t from, int64_t to, int option1, int option2, int option3)
{
    // For these two streams option1 closes the gap, and option3 is not used.
    if (stream == StreamSecondVideo || stream == StreamSecondAudio)
        return DeleteRange(from, to, option1 != 0, option2, stream == StreamSecondAudio);
    return RendererBase::DeleteRange(stream, from, to, option1, option2, option3);
}

// Hands ownership of the pieces to the caller, ordered by layer and then by place in the track.
// Unlike DeleteRange it leaves emptied tracks in the composition, where PutSourcesAt can use them
// again.
std::vector<std::unique_ptr<EditSource>> TimelineRenderer::TakeSourcesInRange(EditComposition& composition,
                                                                             int64_t start, int64_t end)
{
    SplitEveryTrackAt(composition, start);
    SplitEveryTrackAt(composition, end);
    std::vector<std::unique_ptr<EditSource>> taken;
    for (int layer = 0; layer < composition.LayerCount(); ++layer) {
        EditTrack* track = composition.Track(layer);
        if (!track)
            continue;
        // The index only moves on when a source stays, because a removal shifts the next one into
        // its place.
        for (size_t i = 0; i < track->SourceCount();) {
            EditSource* source = track->SourceAtIndex(i);
            if (IsInside(*source, start, end))
                taken.push_back(track->RemoveSource(source));
            else
                ++i;
        }
    }
    return taken;
}

// All sources go to one track, the first with nothing at start. The time only chooses the track;
// the sources are not shifted.
void TimelineRenderer::PutSourcesAt(EditComposition& composition, int64_t start,
                                    std::vector<std::unique_ptr<EditSource>>& sources)
{
    if (sources.empty())
        return;
    EditTrack* target = nullptr;
    for (int layer = 0; layer < composition.LayerCount() && !target; ++layer)
        if (EditTrack* track = composition.Track(layer); track && !track->SourceAt(start))
            target = track;
    // A composition without a free track gets one, so no source is ever dropped.
    if (!target)
        target = composition.InsertTrack(-1);
    for (auto& source : sources)
        target->AddSource(std::move(source));
    // The pointers have been moved from and are null, so the caller's list is emptied.
    sources.clear();
}

HResult TimelineRenderer::SwapSourcesInRange(int64_t start, int64_t end)
{
    if (start == end)
        return E_FAIL;
    EditComposition* main = MainComposition(kMainClipComposition);
    if (!main)
        return E_FAIL;
    EditComposition* clips = nullptr;
    const HResult fetched = GetSecondVideoComposition(&clips, secondVideoTrackIndex);
    if (Failed(fetched))
        return fetched;

    // Both sides are taken out before either is put back; otherwise the second take would pick up
    // the sources that had just arrived. The compositions are fetched earlier, so a failed fetch
    // leaves both timelines as they were.
    auto fromMain = TakeSourcesInRange(*main, start, end);
    auto fromClips = TakeSourcesInRange(*clips, start, end);
    PutSourcesAt(*main, start, fromClips);
    PutSourcesAt(*clips, start, fromMain);
    return S_OK;
}

HResult TimelineRenderer::RebuildFiller()
{
    EditComposition* clips = nullptr;
    EditComposition* filler = nullptr;
    // While the roles are swapped, the clips and the filler to rebuild are those of the main
    // group.
    if (videoRolesSwapped) {
        clips = MainComposition(kMainClipComposition);
        filler = MainComposition(kMainFillerComposition);
    } else {
        GetSecondVideoComposition(&clips, secondVideoTrackIndex);
        GetSecondVideoComposition(&filler, fillerTrackIndex);
    }
    // The second video's filler runs on to the end of the main video.
    const EditComposition* reference = MainVideoGroup();
    EditTrack* fillerTrack = filler ? filler->Track(0) : nullptr;
    if (!clips || !fillerTrack || !reference)
        return E_FAIL;
    // The old blanks go first, so new ones cannot collide with them. If the base fails or there is
    // no model, the method ends below without adding any.
    fillerTrack->RemoveAllSources();

    const HResult base = RendererBase::RebuildFiller();
    if (!m_model || Failed(base))
        return base;
    const int64_t referenceEnd = reference->Stop();
    const int64_t clipsEnd = clips->Stop();

    const auto addBlank = [&](int64_t from, int64_t to) -> HResult {
        auto blank = EditSource::MakeBlank(from, to);
        // A blank's media time begins at 0 wherever it lies: 300 to 500 on the timeline plays 0 to
        // 200.
        HResult result = blank->SetMediaTimes(0, to - from);
        if (Succeeded(result)) {
            blank->SetStretch(StretchMode::Crop);
            result = fillerTrack->AddSource(std::move(blank));
        }
        if (Failed(result))
            LogRendererError(LoadResourceString(IDS_RENDERER_FILLER_NOT_ADDED), result);
        return result;
    };
    // The clip tracks follow each other in time (the model adds the clips in order).
    int64_t previousEnd = 0;
    // Each track counts as one span from its start to its stop, so a gap between two sources on
    // the same track gets no blank.
    for (int layer = 0; layer < clips->LayerCount(); ++layer) {
        const EditLayer* track = clips->Layer(layer);
        if (track->Stop() <= track->Start())
            continue;
        // With clips at 100 to 300 and 500 to 700 and a main video ending at 1000, the blanks are
        // 0 to 100, 300 to 500 and, after the loop, 700 to 1000.
        if (track->Start() > previousEnd) {
            const HResult added = addBlank(previousEnd, track->Start());
            if (Failed(added))
                return added;
        }
        // Never back over a clip, even when the tracks are not in time order.
        previousEnd = std::max(previousEnd, track->Stop());
    }
    // Clips that reach or pass the end of the main video need no closing blank.
    if (referenceEnd > clipsEnd && referenceEnd > previousEnd)
        return addBlank(std::max(clipsEnd, previousEnd), referenceEnd);
    return S_OK;
}

HResult TimelineRenderer::SetLargeClipStretchMode(StretchMode mode, int width, int height)
{
    if (!m_model || m_model->GetItemMap().empty())
        return S_OK;
    EditComposition* main = MainComposition(kMainClipComposition);
    for (const auto& [id, item] : m_model->GetItemMap()) {
        if (item->stream != StreamMainVideo)
            continue;
        // The item's reference is used as the layer index of its track. A missing track ends the
        // pass, and items handled before it keep their new mode.
        EditTrack* track = main ? main->Track(item->reference) : nullptr;
        if (!track) {
            LogRendererError(LoadResourceString(IDS_RENDERER_NO_MAIN_TRACK));
            return E_FAIL;
        }
        // The height is compared without its sign, so -1080 counts as 1080. A clip exactly at the
        // limits keeps its mode.
        if (item->width <= width && std::abs(item->height) <= height)
            continue;
        // The mode goes to every source on the track, not only to the one at this item's time.
        for (size_t i = 0; i < track->SourceCount(); ++i)
            track->SourceAtIndex(i)->SetStretch(mode);
    }
    return S_OK;
}
