// Mirrors the model's items into the editing timeline: the main video (one track per
// clip, transitions on the incoming clip's track, the clips overlapping under each
// transition as MainStreamOverlaps places them), the second video through
// AddSecondVideoSource, the audio streams on their tracks, then the fillers and the
// groups' formats.
#include <algorithm>

#include "model/StreamType.h"
#include "model/TimelineItem.h"
#include "model/TimelineModel.h"
#include "playback/MainStreamOverlaps.h"
#include "playback/PlaybackIds.h"
#include "playback/RendererLog.h"
#include "playback/TimelineRenderer.h"
#include "platform/media/edit/TransitionType.h"
#include "resources/StringTable.h"

namespace {

// More main-video tracks than this means a damaged per-stream number, not a project.
constexpr int kMostMainVideoTracks = 100000;

// Returns the stream's items by start time; items that start together keep the order of the item
// map, so the result is the same on each run. The pointers belong to the model and hold only while
// its items stay in place.
std::vector<const TimelineItem*> ItemsOfStream(const TimelineModel& model, int stream)
{
    std::vector<const TimelineItem*> items;
    for (const auto& [id, item] : model.GetItemMap())
        if (item->stream == stream)
            items.push_back(item);
    std::stable_sort(items.begin(), items.end(),
                     [](const TimelineItem* a, const TimelineItem* b) { return a->start < b->start; });
    return items;
}

// The part of the media an item plays: its media range, or from 0 at its speed.
void MediaRangeOf(const TimelineItem& item, int64_t* mediaStart, int64_t* mediaStop)
{
    // Only a range that is not empty and does not begin below 0 counts as set. Otherwise the
    // length follows from the speed: an item of 3 seconds at speed 2 plays media from 0 to 6
    // seconds, and a speed of 0 or less is taken as 1.
    if (item.mediaOut > item.mediaIn && item.mediaIn >= 0) {
        *mediaStart = item.mediaIn;
        *mediaStop = item.mediaOut;
        return;
    }
    const double speed = item.speed > 0.0 ? item.speed : 1.0;
    *mediaStart = 0;
    *mediaStop = static_cast<int64_t>(static_cast<double>(item.end - item.start) * speed);
}

} // namespace

// Puts each main clip on the track of its number at its played time. A locked stream is left out
// altogether, while a clip that cannot be placed is logged and the rest still follow.
void TimelineRenderer::MirrorMainVideo(const MainStreamOverlaps& overlaps)
{
    EditComposition* clips = MainComposition(kMainClipComposition);
    if (!clips || m_model->IsStreamLocked(StreamMainVideo))
        return;
    const auto items = ItemsOfStream(*m_model, StreamMainVideo);
    for (size_t position = 0; position < items.size(); ++position) {
        const TimelineItem& item = *items[position];
        // Track n plays the clip numbered n in its stream.
        int index = item.reference;
        // A number outside the range would make the loop below insert a huge run of tracks or
        // index below 0, so the clip's place in start order stands in for it.
        if (index < 0 || index >= kMostMainVideoTracks)
            index = static_cast<int>(position);
        // Tracks are added until index exists: clip 3 in an empty composition brings in layers 0
        // to 3, and the lower ones wait for their own clips.
        while (clips->LayerCount() <= index)
            clips->InsertTrack(-1);
        int64_t mediaStart = 0, mediaStop = 0;
        MediaRangeOf(item, &mediaStart, &mediaStop);
        int64_t start = 0, end = 0;
        // For a clip, Place moves both edges by the same amount, so its length still matches the
        // media range worked out above.
        overlaps.Place(item, &start, &end);
        const HResult added = AddSource(*clips->Track(index), item.path, start, end, mediaStart, mediaStop);
        if (Failed(added))
            LogRendererError(LoadResourceString(IDS_RENDERER_MAIN_CLIP_NOT_PLACED), added);
    }
}

// Needs the main clips in the composition already, because it finds a transition's track by the
// source lying on it.
void TimelineRenderer::MirrorTransitions(const MainStreamOverlaps& overlaps)
{
    EditComposition* clips = MainComposition(kMainClipComposition);
    if (!clips)
        return;
    for (const TimelineItem* transition : ItemsOfStream(*m_model, StreamTransition)) {
        int64_t start = 0, end = 0;
        overlaps.Place(*transition, &start, &end);
        // The transition brings in the clip that starts within it.
        EditTrack* incoming = nullptr;
        // The first suitable layer wins. For A [0,4], T [4,5], B [5,9] the transition is placed at
        // [3,4] and B's source starts at 3, which is before 4, so B's track is taken. A layer that
        // yields no track is passed over.
        for (int layer = 0; layer < clips->LayerCount() && !incoming; ++layer) {
            EditTrack* track = clips->Track(layer);
            const EditSource* source = track ? track->NextSource(start) : nullptr;
            if (source && source->Start() < end)
                incoming = track;
        }
        // With no clip to bring in there is nothing to attach to, so the transition is dropped
        // without a log entry.
        if (!incoming)
            continue;
        // The number comes from the model and is clamped before the cast, so that it names an
        // existing transition type: -1 becomes 0.
        const int type = std::clamp(transition->transitionType, 0, kTransitionTypeCount - 1);
        const HResult added =
            incoming->AddTransition(static_cast<TransitionType>(type), start, end);
        if (Failed(added))
            LogRendererError(LoadResourceString(IDS_RENDERER_TRANSITION_NOT_PLACED), added);
    }
}

void TimelineRenderer::MirrorSecondVideo()
{
    if (m_model->IsStreamLocked(StreamSecondVideo))
        return;
    for (const TimelineItem* item : ItemsOfStream(*m_model, StreamSecondVideo)) {
        int64_t mediaStart = 0, mediaStop = 0;
        MediaRangeOf(*item, &mediaStart, &mediaStop);
        // The item's own times are used here; the overlaps do not enter into it.
        const HResult added =
            AddSecondVideoSource(item->path, item->start, item->end, mediaStart, mediaStop, false, false);
        if (Failed(added))
            LogRendererError(LoadResourceString(IDS_RENDERER_SECOND_VIDEO_CLIP_NOT_PLACED), added);
    }
}

// Adds the items that have sound to the track of their stream, one stream after another. A missing
// track counts as a failed placement and is logged like any other.
void TimelineRenderer::MirrorAudio(const MainStreamOverlaps& overlaps)
{
    for (const int stream : {StreamMainAudio, StreamAudio, StreamExtraAudio, StreamSecondAudio}) {
        if (m_model->IsStreamLocked(stream))
            continue;
        for (const TimelineItem* item : ItemsOfStream(*m_model, stream)) {
            if (!item->hasAudio)
                continue;
            // The second audio track is made only once an item needs it. Returning from the whole
            // method loses nothing else, because this stream is the last in the list.
            if (stream == StreamSecondAudio && Failed(EnsureSecondAudioTrack()))
                return;
            EditTrack* track = AudioTrack(AudioTrackIndexOfStream(stream));
            int64_t mediaStart = 0, mediaStop = 0;
            MediaRangeOf(*item, &mediaStart, &mediaStop);
            // The main audio follows its clips; the other streams keep their times.
            int64_t start = item->start, end = item->end;
            if (stream == StreamMainAudio)
                overlaps.Place(*item, &start, &end);
            const HResult added = track ? AddSource(*track, item->path, start, end, mediaStart, mediaStop) : E_FAIL;
            if (Failed(added))
                LogRendererError(LoadResourceString(IDS_RENDERER_AUDIO_CLIP_NOT_PLACED), added);
        }
    }
}

// Rebuilds the editing timeline from the model under the base lock, which is held until the method
// returns. Clips that cannot be placed are logged without changing the result; failure comes from
// a missing model, the lock, the rebuild or the second video's format.
HResult TimelineRenderer::Update(int /*flag*/)
{
    if (!m_model)
        return E_FAIL;
    const auto lock = LockBase();
    if (!lock.owns_lock())
        return E_FAIL;
    const HResult rebuilt = Rebuild();
    if (Failed(rebuilt))
        return rebuilt;

    // One object serves video, transitions and main audio, so their shifts agree. It refers to the
    // model's items by address, so the model must not change until the mirroring is done.
    const MainStreamOverlaps overlaps(*m_model);
    MirrorMainVideo(overlaps);
    MirrorTransitions(overlaps);
    MirrorSecondVideo();
    MirrorAudio(overlaps);
    RebuildFiller();

    if (EditGroup* main = MainVideoGroup()) {
        int width = 0, height = 0;
        double rate = 0.0;
        GetVideoSize(&width, &height, &rate, nullptr);
        if (width > 0 && height > 0)
            main->SetVideoSize(width, height);
        // A frame rate of 0 or less means none is set, and the group keeps the one it has.
        if (m_model->GetFrameRate() > 0.0)
            main->SetOutputFrameRate(m_model->GetFrameRate());
    }
    if (EditGroup* audio = AudioGroup()) {
        WaveFormat format;
        // An incomplete format is not passed on, so the group's own audio format stays.
        if (Succeeded(GetProjectAudioFormat(&format)) && format.IsComplete())
            audio->SetAudioFormat(static_cast<int>(format.samplesPerSecond), format.channels);
        if (m_model->GetFrameRate() > 0.0)
            audio->SetOutputFrameRate(m_model->GetFrameRate());
    }
    // Without second-video items the format is cleared with zeros, so that none lingers from an
    // earlier update.
    if (m_model->GetItemCount(StreamSecondVideo) > 0)
        return UpdateSecondVideoFormat(true);
    return SetSecondVideoFormat(0, 0, 0.0);
}
