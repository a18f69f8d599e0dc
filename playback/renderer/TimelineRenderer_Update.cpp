// Mirrors the model's items into the editing timeline at the times the timeline shows:
// the main video (one track per clip, each transition on its incoming clip's track, the
// two sides of a transition slot playing on into it as TransitionSlots places them), the
// second video through AddSecondVideoSource, the audio streams on their tracks, then the
// fillers and the groups' formats. Every item plays its media at its speed.
#include <algorithm>
#include <map>
#include <vector>

#include "model/items/StreamType.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "playback/PlaybackIds.h"
#include "playback/renderer/RendererLog.h"
#include "playback/renderer/RendererRebuildListener.h"
#include "playback/renderer/TimelineRenderer.h"
#include "playback/renderer/TransitionSlots.h"
#include "platform/media/edit/TransitionType.h"
#include "platform/thread/UiDispatcher.h"
#include "resources/StringTable.h"

namespace {

// More main-video tracks than this means a damaged per-stream number, not a project.
constexpr int kMostMainVideoTracks = 100000;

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

// The part of the media an item plays: from its media in-point (0 without a media
// range) on at its speed; at the normal speed its media range as it stands.
void MediaRangeOf(const TimelineItem& item, int64_t* mediaStart, int64_t* mediaStop)
{
    const bool ranged = item.mediaOut > item.mediaIn && item.mediaIn >= 0;
    *mediaStart = ranged ? item.mediaIn : 0;
    if (ranged && item.speed == 1.0)
        *mediaStop = item.mediaOut;
    else
        *mediaStop = *mediaStart + MediaLengthAtSpeed(item.end - item.start, item.speed);
}

// The speed at which an item plays the media range MediaRangeOf gives it; 0 when it
// has no length.
double PlayedSpeed(const TimelineItem& item, int64_t mediaStart, int64_t mediaStop)
{
    if (item.end <= item.start)
        return 0.0;
    return static_cast<double>(mediaStop - mediaStart) / static_cast<double>(item.end - item.start);
}

} // namespace

std::map<const TimelineItem*, EditTrack*> TimelineRenderer::MirrorMainVideo(const TransitionSlots& slots)
{
    std::map<const TimelineItem*, EditTrack*> tracks;
    EditComposition* clips = MainComposition(kMainClipComposition);
    if (!clips || m_model->IsStreamLocked(StreamMainVideo))
        return tracks;
    const auto items = ItemsOfStream(*m_model, StreamMainVideo);
    for (size_t position = 0; position < items.size(); ++position) {
        const TimelineItem& item = *items[position];
        // Track n plays the clip numbered n in its stream.
        int index = item.reference;
        if (index < 0 || index >= kMostMainVideoTracks)
            index = static_cast<int>(position);
        while (clips->LayerCount() <= index)
            clips->InsertTrack(-1);
        EditTrack& track = *clips->Track(index);
        tracks[&item] = &track;
        int64_t mediaStart = 0, mediaStop = 0;
        MediaRangeOf(item, &mediaStart, &mediaStop);
        HResult added = AddSource(track, item.path, item.start, item.end, mediaStart, mediaStop);
        const double speed = PlayedSpeed(item, mediaStart, mediaStop);
        for (const TransitionSlots::Side& side : slots.SidesOf(item)) {
            const TransitionSlots::Overhang over = TransitionSlots::OverhangOf(side, mediaStart, mediaStop, speed);
            // Where the file has no earlier picture, its first one is held: a source
            // whose media range is that one instant.
            if (Succeeded(added) && over.start > side.slot.start)
                added = AddSource(track, item.path, side.slot.start, over.start, over.mediaFrom, over.mediaFrom);
            if (Succeeded(added) && over.stop > over.start)
                added = AddSource(track, item.path, over.start, over.stop, over.mediaFrom, over.mediaTo);
        }
        if (Failed(added))
            NoteUnplaced(item, IDS_RENDERER_MAIN_CLIP_NOT_PLACED, added);
    }
    return tracks;
}

void TimelineRenderer::MirrorTransitions(const TransitionSlots& slots,
                                         const std::map<const TimelineItem*, EditTrack*>& clipTracks)
{
    for (const TimelineItem* transition : ItemsOfStream(*m_model, StreamTransition)) {
        const TimelineItem* incoming = slots.IncomingClip(*transition);
        const auto track = incoming ? clipTracks.find(incoming) : clipTracks.end();
        if (track == clipTracks.end())
            continue;
        const int type = std::clamp(transition->transitionType, 0, kTransitionTypeCount - 1);
        const HResult added =
            track->second->AddTransition(static_cast<TransitionType>(type), transition->start, transition->end);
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
        const HResult added =
            AddSecondVideoSource(item->path, item->start, item->end, mediaStart, mediaStop, false, false);
        if (Failed(added))
            NoteUnplaced(*item, IDS_RENDERER_SECOND_VIDEO_CLIP_NOT_PLACED, added);
    }
}

void TimelineRenderer::MirrorAudio()
{
    for (const int stream : {StreamMainAudio, StreamAudio, StreamExtraAudio, StreamSecondAudio}) {
        if (m_model->IsStreamLocked(stream))
            continue;
        for (const TimelineItem* item : ItemsOfStream(*m_model, stream)) {
            if (!item->hasAudio)
                continue;
            if (stream == StreamSecondAudio && Failed(EnsureSecondAudioTrack()))
                return;
            EditTrack* track = AudioTrack(AudioTrackIndexOfStream(stream));
            int64_t mediaStart = 0, mediaStop = 0;
            MediaRangeOf(*item, &mediaStart, &mediaStop);
            const HResult added =
                track ? AddSource(*track, item->path, item->start, item->end, mediaStart, mediaStop) : E_FAIL;
            if (Failed(added))
                NoteUnplaced(*item, IDS_RENDERER_AUDIO_CLIP_NOT_PLACED, added);
        }
    }
}

// A transition slot adds time the clips' sound does not cover. Over it the two sides'
// sound crosses: the outgoing sound plays on from its file past its out point, fading
// out, and the incoming sound starts early from before its in point, fading in, each in
// step with its clip and each only where its file has that sound (a clip cut at its
// file's edge leaves its side silent). The two sides go on tracks of their own, whose
// volume envelopes make the fades.
void TimelineRenderer::MirrorTransitionSound(const TransitionSlots& slots)
{
    EditGroup* group = AudioGroup();
    if (!group || slots.Slots().empty() || m_model->IsStreamLocked(StreamMainAudio))
        return;
    EditTrack* sides[2] = {nullptr, nullptr}; // outgoing, incoming; made when first needed
    const auto sideTrack = [&](bool incoming) {
        EditTrack*& track = sides[incoming ? 1 : 0];
        if (!track)
            track = group->InsertTrack();
        return track;
    };
    for (const TimelineItem* sound : ItemsOfStream(*m_model, StreamMainAudio)) {
        if (!sound->hasAudio || sound->end <= sound->start)
            continue;
        int64_t mediaStart = 0, mediaStop = 0;
        MediaRangeOf(*sound, &mediaStart, &mediaStop);
        const double speed = PlayedSpeed(*sound, mediaStart, mediaStop);
        if (!(speed > 0.0))
            continue;
        for (const TransitionSlots::Slot& slot : slots.Slots()) {
            const bool outgoing = TransitionSlots::EdgesMeet(sound->end, slot.start);
            const bool incoming = TransitionSlots::EdgesMeet(sound->start, slot.end);
            if (!outgoing && !incoming)
                continue;
            const TransitionSlots::Overhang over =
                TransitionSlots::OverhangOf({slot, incoming}, mediaStart, mediaStop, speed);
            if (over.mediaTo <= over.mediaFrom || over.stop <= over.start)
                continue;
            EditTrack* track = sideTrack(incoming);
            HResult added =
                track ? AddSource(*track, sound->path, over.start, over.stop, over.mediaFrom, over.mediaTo) : E_FAIL;
            if (Succeeded(added))
                added = track->Envelope().AddRamp(slot.start, slot.end, incoming ? 0.0f : 1.0f, incoming ? 1.0f : 0.0f);
            if (Failed(added))
                NoteUnplaced(*sound, IDS_RENDERER_AUDIO_CLIP_NOT_PLACED, added);
        }
    }
}

void TimelineRenderer::NoteUnplaced(const TimelineItem& item, int stringId, HResult code, const char* file,
                                    unsigned line)
{
    LogRendererError(LoadResourceString(stringId), code, file, line);
    if (std::find(m_unplacedClips.begin(), m_unplacedClips.end(), item.path) == m_unplacedClips.end())
        m_unplacedClips.push_back(item.path);
}

HResult TimelineRenderer::Update(int /*flag*/)
{
    const bool onUiThread = GetUiDispatcher().IsUiThread();
    if (onUiThread)
        for (RendererRebuildListener* listener : std::vector(m_rebuildListeners))
            listener->OnRendererRebuilding();
    const HResult result = MirrorModel();
    RememberVideoSize();
    NotifyRebuilt(onUiThread);
    return result;
}

void TimelineRenderer::NotifyRebuilt(bool onUiThread)
{
    const auto notify = [](TimelineRenderer& renderer) {
        for (RendererRebuildListener* listener : std::vector(renderer.m_rebuildListeners))
            listener->OnRendererRebuilt();
    };
    if (onUiThread) {
        notify(*this);
        return;
    }
    // A production's copy, rebuilt on its worker, has no listeners and may be gone
    // before posted work runs: nothing is posted for it.
    if (m_rebuildListeners.empty())
        return;
    GetUiDispatcher().Post([notify, alive = AliveToken()] {
        if (const auto renderer = alive.lock())
            notify(**renderer);
    });
}

void TimelineRenderer::OnEditStepEnded()
{
    for (RendererRebuildListener* listener : std::vector(m_rebuildListeners))
        listener->OnRendererOverlaysEdited();
}

void TimelineRenderer::AddRebuildListener(RendererRebuildListener* listener)
{
    if (std::find(m_rebuildListeners.begin(), m_rebuildListeners.end(), listener) == m_rebuildListeners.end())
        m_rebuildListeners.push_back(listener);
}

void TimelineRenderer::RemoveRebuildListener(RendererRebuildListener* listener)
{
    std::erase(m_rebuildListeners, listener);
}

HResult TimelineRenderer::MirrorModel()
{
    if (!m_model)
        return E_FAIL;
    const auto lock = LockBase();
    if (!lock.owns_lock())
        return E_FAIL;
    m_unplacedClips.clear();
    const HResult rebuilt = Rebuild();
    if (Failed(rebuilt))
        return rebuilt;

    const TransitionSlots slots(*m_model);
    MirrorTransitions(slots, MirrorMainVideo(slots));
    MirrorSecondVideo();
    MirrorAudio();
    MirrorTransitionSound(slots);
    RebuildFiller();

    if (EditGroup* main = MainVideoGroup()) {
        int width = 0, height = 0;
        double rate = 0.0;
        GetVideoSize(&width, &height, &rate, nullptr);
        if (width > 0 && height > 0)
            main->SetVideoSize(width, height);
        if (m_model->GetFrameRate() > 0.0)
            main->SetOutputFrameRate(m_model->GetFrameRate());
    }
    if (EditGroup* audio = AudioGroup()) {
        WaveFormat format;
        if (Succeeded(GetProjectAudioFormat(&format)) && format.IsComplete())
            audio->SetAudioFormat(static_cast<int>(format.samplesPerSecond), format.channels);
        if (m_model->GetFrameRate() > 0.0)
            audio->SetOutputFrameRate(m_model->GetFrameRate());
        audio->SetProcessing(m_soundProcessing);
    }
    if (m_model->GetItemCount(StreamSecondVideo) > 0)
        return UpdateSecondVideoFormat(true);
    return SetSecondVideoFormat(0, 0, 0.0);
}
