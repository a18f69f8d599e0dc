// Edits of the base's editing timeline: split, move, add a source, range deletion on
// an audio track, and the item edits the model sends (cuts, level ramps, segments).
#include <algorithm>

#include "model/items/StreamType.h"
#include "model/items/TimelineItem.h"
#include "playback/PlaybackIds.h"
#include "playback/renderer/RendererBase.h"
#include "playback/renderer/RendererLog.h"
#include "playback/renderer/RendererTrackHandle.h"
#include "resources/StringTable.h"

HResult RendererBase::SplitTrackAt(EditTrack& track, int64_t time)
{
    return track.SplitAt(time);
}

void RendererBase::MoveEverythingFrom(EditComposition& composition, int64_t time, int64_t delta)
{
    composition.MoveEverythingFrom(time, delta);
}

// Adds one source and remembers its file. The timeline span must be longer than zero, while the
// media range may be empty but not reversed: a start and stop of 500 is refused, a media start and
// stop of 500 passes this check.
HResult RendererBase::AddSource(EditTrack& track, const wxString& path, int64_t start, int64_t stop,
                                int64_t mediaStart, int64_t mediaStop)
{
    if (stop <= start || mediaStart < 0 || mediaStop < mediaStart)
        return E_INVALIDARG;
    const HResult result = track.AddSource(std::make_unique<EditSource>(path, start, stop, mediaStart, mediaStop));
    if (Failed(result))
        return result;
    // The path is noted only once the track has taken the source, so a refused source leaves the
    // list unchanged. The search keeps a file used by several sources down to one entry, in order
    // of first use.
    if (std::find(m_usedMediaPaths.begin(), m_usedMediaPaths.end(), path) == m_usedMediaPaths.end())
        m_usedMediaPaths.push_back(path);
    return S_OK;
}

// The track comes from currentAudioTrack, not from the stream argument, so a caller that means a
// certain stream has to set that member first, as DeleteRange does. An empty or reversed range
// changes nothing and gives S_FALSE.
HResult RendererBase::DeleteAudioRange(int /*stream*/, int64_t start, int64_t end, bool closeGap)
{
    EditTrack* track = AudioTrack(currentAudioTrack);
    if (!track)
        return E_FAIL;
    if (end <= start)
        return S_FALSE;
    track->ClearRange(start, end);
    // The shift is negative and applies from the end of the cleared range: deleting 100 to 250
    // moves what starts at 250 by -150, to 100. The range has to be cleared first, or the moved
    // sources would land on the old ones.
    if (closeGap)
        track->MoveEverythingFrom(end, start - end);
    return S_OK;
}

// Audio items are found by their stream alone, main video items by what plays at their start. For
// other streams, or when no layer has a source there, the result is null and the caller must check
// it.
EditTrack* RendererBase::TrackOfItem(int /*itemId*/, const TimelineItem& item) const
{
    if (IsAudioStream(item.stream))
        return AudioTrack(AudioTrackIndexOfStream(item.stream));
    // The main video's track that plays the item: the one with a source at its start.
    return item.stream == StreamMainVideo ? MainVideoTrackAt(item.start) : nullptr;
}

// Searches from layer 0 upwards and returns the first match, so where sources overlap in time the
// lowest layer wins. A missing composition ends the loop before it starts.
EditTrack* RendererBase::MainVideoTrackAt(int64_t time) const
{
    const EditComposition* clips = MainComposition(kMainClipComposition);
    for (int layer = 0; clips && layer < clips->LayerCount(); ++layer)
        if (EditTrack* track = clips->Track(layer); track && track->SourceAt(time))
            return track;
    return nullptr;
}

// The range counts from the item's start, not from the start of the timeline: for an item at 1000,
// a cut from 200 to 500 clears 1200 to 1500.
HResult RendererBase::CutItemRange(int itemId, const TimelineItem& item, int64_t from, int64_t to,
                                   CutOptions /*options*/)
{
    // The cut takes the part out of what plays; the model moves the later items itself.
    if (to <= from)
        return S_FALSE;
    EditTrack* track = TrackOfItem(itemId, item);
    if (!track) {
        LogRendererError(LoadResourceString(IDS_RENDERER_NO_TRACK_FOR_CUT));
        return E_FAIL;
    }
    track->ClearRange(item.start + from, item.start + to);
    return S_OK;
}

HResult RendererBase::WriteAudioLevel(int trackIndex, int64_t start, int64_t end, float startLevel, float endLevel)
{
    EditTrack* track = AudioTrack(trackIndex);
    if (!track)
        return E_FAIL;
    return track->Envelope().AddRamp(start, end, startLevel, endLevel);
}

HResult RendererBase::AddMediaSegment(int stream, int /*itemId*/, int64_t start, int64_t end, int64_t mediaIn,
                                      int64_t mediaOut, const wxString& path)
{
    // The second audio track is made on demand, and this must come before the lookup below, which
    // needs it to exist.
    if (stream == StreamSecondAudio) {
        const HResult made = EnsureSecondAudioTrack();
        if (Failed(made))
            return made;
    }
    EditTrack* track = AudioTrack(AudioTrackIndexOfStream(stream));
    return track ? AddSource(*track, path, start, end, mediaIn, mediaOut) : E_FAIL;
}

// Clears a range on one audio track or on all layers of the main video, and can close the gap. A
// range of 0 to 0 counts as nothing to do and succeeds; streams that are neither audio nor main
// video fail.
HResult RendererBase::DeleteRange(int stream, int64_t from, int64_t to, int option1, int /*option2*/,
                                  int /*option3*/)
{
    if (from == 0 && to == 0)
        return S_OK;
    const bool closeGap = option1 != 0;
    if (IsAudioStream(stream)) {
        const int previousTrack = currentAudioTrack;
        // DeleteAudioRange reads its track from this member, so it is switched for the call and
        // put back afterwards, whether or not the deletion worked.
        currentAudioTrack = AudioTrackIndexOfStream(stream);
        const HResult result = DeleteAudioRange(stream, from, to, closeGap);
        currentAudioTrack = previousTrack;
        return result;
    }
    EditComposition* clips = stream == StreamMainVideo ? MainComposition(kMainClipComposition) : nullptr;
    if (!clips)
        return E_FAIL;
    for (int layer = 0; layer < clips->LayerCount(); ++layer)
        if (EditTrack* track = clips->Track(layer))
            track->ClearRange(from, to);
    // The gap is closed on the whole composition after each layer has been cleared, so the layers
    // move together and stay in step.
    if (closeGap)
        clips->MoveEverythingFrom(to, from - to);
    return S_OK;
}

// The span is the negative of the length to remove, and zero or more is refused. With time 1000
// and span -300, 1000 to 1300 is cleared and what follows moves back by 300.
HResult RendererBase::RemoveTrackSpan(RendererTrack& track, int64_t time, int64_t span)
{
    // Only a RendererTrackHandle gives access to the timeline layer; the cast gives null for
    // another kind of RendererTrack.
    auto* handle = dynamic_cast<RendererTrackHandle*>(&track);
    if (!handle || span >= 0)
        return E_INVALIDARG;
    EditLayer& layer = handle->Layer();
    if (EditTrack* plain = layer.AsTrack())
        plain->ClearRange(time, time - span);
    else
        for (int priority = 0; priority < layer.AsComposition()->LayerCount(); ++priority)
            if (EditTrack* inner = layer.AsComposition()->Track(priority))
                inner->ClearRange(time, time - span);
    layer.MoveEverythingFrom(time - span, span);
    return S_OK;
}

// Works on a handle to a single track; a handle to a composition has no sources of its own to
// index and gives E_FAIL.
HResult RendererBase::SetSourceSpeed(RendererTrack& track, int sourceIndex, double speed)
{
    auto* handle = dynamic_cast<RendererTrackHandle*>(&track);
    EditTrack* plain = handle ? handle->Layer().AsTrack() : nullptr;
    EditSource* source = plain && sourceIndex >= 0 ? plain->SourceAtIndex(static_cast<size_t>(sourceIndex)) : nullptr;
    if (!source)
        return E_FAIL;
    // Written as a negated comparison so that NaN is refused along with zero and negative speeds.
    if (!(speed > 0.0))
        return E_INVALIDARG;
    // The timeline span stays; the part of the media it plays follows the speed.
    const int64_t mediaLength = static_cast<int64_t>(static_cast<double>(source->Length()) * speed);
    // Only the media end changes: a source 1000 long at speed 2.0 plays 2000 of its media from the
    // same media start, at speed 0.5 only 500.
    return source->SetMediaTimes(source->MediaStart(), source->MediaStart() + mediaLength);
}

// Creates the audio group with its fixed tracks once. If the group already exists the result is
// S_FALSE, and the format and frame rate passed in are not applied to it.
HResult RendererBase::EnsureAudioGroup(const WaveFormat& format, double frameRate)
{
    if (AudioGroup())
        return S_FALSE;
    EditGroup* group = m_timeline.AddGroup(EditGroup::MediaType::Audio);
    // The new group is taken to be the last one, so its index is read right after it is added.
    audioGroup = m_timeline.GroupCount() - 1;
    TakeGroupNumber();
    for (int track = 0; track < kFixedAudioTracks; ++track)
        group->InsertTrack();
    // The counter is only ever raised here, so a higher count already reached is kept.
    m_audioTrackCounter = std::max(m_audioTrackCounter, kFixedAudioTracks);
    if (format.IsComplete())
        group->SetAudioFormat(static_cast<int>(format.samplesPerSecond), format.channels);
    if (frameRate > 0.0)
        group->SetOutputFrameRate(frameRate);
    return S_OK;
}

double RendererBase::GetGroupOutputFrameRate(RendererGroup group)
{
    const EditGroup* target = GroupFor(group);
    // Without a group of its own the answer falls back to the main video's rate, which is 0.0 when
    // there is no main video group either.
    return target ? target->OutputFrameRate() : GetFrameRate();
}
