// New items entering the model: media files as clips of the two video streams or as
// items of the other streams, placed at a time or at the n-th item of a stream, and
// the linked audio items of video clips. Callers reflow afterwards.
#include "model/media/MediaSourcePath.h"
#include "model/media/RecordingNumber.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "platform/files/PathHelpers.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// Both sides are lowered first, so the marker is found in any letter case and anywhere in the
// path.
bool HasMarkerText(const wxString& path)
{
    return path.Lower().Contains(MediaSourceMarker.Lower());
}

} // namespace

// Stores a copy owned by the model; the caller's item stays its own. The id goes by m_nextItemId,
// so a caller that needs it must read that counter before the call, as StoreAddedItem does.
HResult TimelineModel::AddItemCopy(const TimelineItem& item)
{
    InsertItem(std::make_unique<TimelineItem>(item));
    // The duration is the latest end; one more item can only move it later.
    m_duration = std::max(m_duration, item.end);
    return S_OK;
}

// Adds a clip of a media file to one of the two video streams and returns 1, or 0 if the stream is
// another one, the path is empty or the probe fails. An end, mediaIn or mediaOut of -1 stands for
// the whole media: with start 1000 and a media duration of 5000, the clip runs from 1000 to 6000
// and its media range is 0 to 5000.
int TimelineModel::AddVideoItem(int* outId, int stream, const wxString& path, int64_t start, int probeOption,
                                int64_t end, int64_t mediaIn, int64_t mediaOut, int asIs)
{
    if ((stream != StreamMainVideo && stream != StreamSecondVideo) || path.empty())
        return 0;
    TimelineItem item;
    // The media must be probed before the lines below, because the -1 defaults are worked out from
    // mediaDuration.
    if (!ProbeAddedItem(item, outId, stream, path, start, probeOption))
        return 0;
    item.end = end == -1 ? start + item.mediaDuration : end;
    item.mediaIn = mediaIn == -1 ? 0 : mediaIn;
    item.mediaOut = mediaOut == -1 ? item.mediaDuration : mediaOut;
    item.path = path;
    if (HasMarkerText(path))
        item.flags |= ItemFlagMarkedPath;
    // This has to follow the defaulting above, since outerIn takes over the settled mediaIn and
    // not a possible -1.
    if (asIs) {
        item.flags |= ItemFlagAsIsUnbound;
        item.outerIn = item.mediaIn;
        item.outerOut = 0;
    }
    SetItemTitleFromMedia(&item);
    // Later clips make room for the new clip's length on the timeline, which is less
    // than its file's when it holds a part of it (a still frame held for a time).
    const int64_t room = item.end - item.start;
    // Room is made before the new clip is stored, otherwise the clip, which starts at start, would
    // be pushed along too. A clip that begins exactly at start moves; one that merely reaches
    // across start stays where it is. Transitions travel with the main video clips.
    if (stream == StreamMainVideo) {
        std::unordered_map<int, int64_t> moved;
        for (const auto& [id, other] : m_items) {
            if ((other->stream == StreamMainVideo || other->stream == StreamTransition) && other->start >= start) {
                other->start = other->start + room;
                other->end = other->end + room;
                moved.emplace(id, room);
            }
        }
        // Sound tied to a moved clip is shifted in a second walk by its clip's own amount,
        // whatever the sound's position is.
        MoveLinkedSound(moved);
    } else {
        ShiftSecondVideoWithSound(start, room);
    }
    return StoreAddedItem(item);
}

// Shared first half of adding an item: reports the coming id, probes the media and sets the
// stream, number and start. The id is written before the probe, so after a failure outId holds an
// id that was not used and the caller must go by the return value.
bool TimelineModel::ProbeAddedItem(TimelineItem& item, int* outId, int stream, const wxString& path, int64_t start,
                                   int probeOption)
{
    if (outId)
        *outId = m_nextItemId;
    if (Failed(ProbeItemMedia(path, item, probeOption)))
        return false;
    // Counted before the item is inserted, so the new item gets the next number from zero: with
    // three items in the stream it becomes 3.
    item.reference = GetItemCount(stream);
    item.stream = stream;
    item.start = start;
    return true;
}

// Adds a whole media file to a stream other than the two video ones. Nothing already there makes
// room, so the new item may overlap others until the caller, or the reflow asked for here,
// arranges the stream.
int TimelineModel::AddMediaItem(int* outId, int stream, const wxString& path, int64_t start, int reflow,
                                int probeOption)
{
    if (stream == StreamMainVideo || stream == StreamSecondVideo)
        return 0;
    TimelineItem item;
    if (!ProbeAddedItem(item, outId, stream, path, start, probeOption))
        return 0;
    item.end = start + item.mediaDuration;
    item.mediaIn = 0;
    item.mediaOut = item.mediaDuration;
    // The probe may have filled these from a file that also has a picture, as when
    // InsertMediaAtIndex passes the clip's own path. The item carries no picture, so they are
    // reset.
    item.width = item.height = item.mediaKind = 0;
    item.frameRate = 0.0;
    item.path = path;
    if (HasMarkerText(path))
        item.flags |= ItemFlagMarkedPath;
    SetItemTitleFromMedia(&item);
    AddItemCopy(item);
    if (reflow)
        ReflowTimeline({.refreshFormat = true});
    return 1;
}

// Inserts a clip whose length on the timeline is given by the caller instead of being taken from
// the media. A recording gets its size from its record, other media are probed. A null streams
// list lets every stream that can take part do so.
int TimelineModel::InsertMediaAtTime(int* outId, int stream, wxString path, int64_t position, int64_t length,
                                     int firstRate, const std::vector<int>* streams)
{
    if (stream != StreamMainVideo && stream != StreamSecondVideo)
        return 0;
    if (outId)
        *outId = m_nextItemId;
    wxString extension;
    SplitFileTitle(path, nullptr, &extension);
    // The path of an older recording is rewritten to the present extension before the lookup, and
    // the rewritten path is the one stored. The path parameter is taken by value, so the caller's
    // string is unaffected.
    if (IsOlderRecordingExtension(extension)) {
        wxString folder, name, title;
        SplitFolderAndName(path, &folder, &name);
        SplitFileTitle(name, &title, nullptr);
        path = folder + title + wxT(".") + RecordingExtension;
        extension = RecordingExtension;
    }
    const bool recording = extension.CmpNoCase(RecordingExtension) == 0;
    TimelineItem item;
    if (recording) {
        RecordingRecord* record = nullptr;
        // Without a record there is no frame size to use, so the insertion stops before anything
        // on the timeline has moved.
        if (!FindRecordingRecord(ParseRecordingNumber(path), &record) || !record)
            return 0;
        item.width = record->width;
        item.height = record->height;
        item.mediaKind = 32;
    } else if (Failed(ProbeItemMedia(path, item, 0))) {
        return 0;
    }
    item.reference = GetItemCount(stream);
    item.stream = stream;
    item.start = position;
    item.end = position + length;
    item.mediaIn = item.mediaOut = 0;
    item.frameRate = InsertRates[firstRate ? 0 : 1];
    item.path = path;
    item.flags |= recording ? ItemFlagRecording : ItemFlagAsIs;
    SetItemTitleFromMedia(&item);
    if (RendererSurface* renderer = GetRenderer())
        renderer->AdjustFrameSize(&item.width, &item.height);

    // A missing list counts as listing each stream, so null and an empty list are opposites here:
    // the empty one lists none.
    auto listed = [streams](int other) {
        return !streams || std::find(streams->begin(), streams->end(), other) != streams->end();
    };
    if (stream == StreamMainVideo) {
        // MapRange works on a pair, so the second value is only a companion. The comparison below
        // is made between mapped times on both sides.
        int64_t mappedPosition = position, unused = position;
        MapRange(&mappedPosition, &unused);
        std::unordered_map<int, int64_t> moved;
        for (const auto& [id, other] : m_items) {
            // Main video and transitions take part each time. The other streams do so for a
            // recording, if listed and not linked to a clip; a linked sound is left out because
            // MoveLinkedSound moves it afterwards and it would otherwise move twice.
            const bool takesPart = other->stream == StreamMainVideo || other->stream == StreamTransition ||
                                   (recording && (other->stream == StreamMainAudio || other->stream == StreamAudio ||
                                                  other->stream == StreamExtraAudio ||
                                                  other->stream == StreamSecondVideo ||
                                                  other->stream == StreamSecondAudio) &&
                                    listed(other->stream) && LinkedClip(*other) < 0);
            // Local copies are mapped, so the item's own times stay unmapped for the shift below.
            int64_t start = other->start, end = other->end;
            MapRange(&start, &end);
            if (!takesPart || start < mappedPosition)
                continue;
            // An item that starts before position but whose mapped start is not before the mapped
            // position needs the difference on top. With position 5000, mapped to 4800, and length
            // 2000, an item at 4900 moves by 2200 to 7100, clear of the new clip's end at 7000.
            const int64_t shift = other->start >= position ? length : position - mappedPosition + length;
            other->start = other->start + shift;
            other->end = other->end + shift;
            moved.emplace(id, shift);
        }
        MoveLinkedSound(moved);
    } else {
        if (listed(StreamSecondVideo))
            ShiftStream(StreamSecondVideo, position, item.mediaDuration, 1);
        if (listed(StreamSecondAudio))
            ShiftStream(StreamSecondAudio, position, item.mediaDuration, 1);
    }
    return StoreAddedItem(item);
}

namespace {

// Turns an index in a stream into a time. With items at 0 to 1000 and 1000 to 3000, index 1 gives
// 1000, while index 2 or -1 gives 3000, the end of the last listed item. An empty stream gives 0.
int64_t PositionOfIndex(TimelineModel& model, int stream, int index)
{
    std::vector<int> ids;
    model.ListItemIdsOfStream(stream, &ids);
    int64_t start = 0, end = 0;
    if (index >= 0 && index < static_cast<int>(ids.size())) {
        model.GetItemTimes(ids[index], &start, &end);
        return start;
    }
    if (ids.empty())
        return 0;
    model.GetItemTimes(ids.back(), &start, &end);
    return end;
}

} // namespace

int TimelineModel::InsertItemAtIndex(int* outId, int stream, const wxString& path, int index, int64_t length,
                                     int firstRate, const std::vector<int>* streams)
{
    return InsertMediaAtTime(outId, stream, path, PositionOfIndex(*this, stream, index), length, firstRate, streams);
}

// Inserts a file at the n-th place and, for main video on request, adds its sound as a main audio
// item at the same time.
int TimelineModel::InsertMediaAtIndex(int* outId, int stream, const wxString& path, int index, int withAudio)
{
    // Taken once before the clip goes in; afterwards the same index would no longer mean the same
    // time, and clip and sound must share one start.
    const int64_t position = PositionOfIndex(*this, stream, index);
    if (!withAudio || stream != StreamMainVideo)
        return AddVideoItem(outId, stream, path, position, 0, -1, -1, -1, 0);
    // A local id is used because the sound needs it for its link even when the caller passes no
    // outId.
    int videoId = -1;
    if (!AddVideoItem(&videoId, StreamMainVideo, path, position, 0, -1, -1, -1, 0))
        return 0;
    if (outId)
        *outId = videoId;
    int audioId = -1;
    if (!AddMediaItem(&audioId, StreamMainAudio, path, position, 1, 0))
        return 0;
    // The clip's id in the sound's lane is the link that LinkedClip reads, and it reads it for
    // main audio only while m_stream1AsVideo is set.
    if (m_stream1AsVideo)
        if (TimelineItem* audio = Find(audioId))
            audio->lane = videoId;
    return 1;
}

// Gives each clip that has sound an audio item copied from it, in the audio stream that belongs to
// its video stream. Existing audio items are not looked for, so a second call adds a second set.
// The return value is 0 in each case and tells nothing.
int TimelineModel::AddAudioItemsForVideo()
{
    // The items are listed first because AddItemCopy inserts into m_items, which must not change
    // while it is being walked.
    std::vector<TimelineItem*> snapshot;
    for (const auto& [id, item] : m_items)
        snapshot.push_back(item);
    for (const TimelineItem* source : snapshot) {
        const bool fromMain = source->stream == StreamMainVideo && source->HasMediaSegmentOrAudio();
        const bool fromSecond = source->stream == StreamSecondVideo && source->hasAudio;
        if (!fromMain && !fromSecond)
            continue;
        TimelineItem copy(*source);
        copy.stream = fromMain ? StreamMainAudio : StreamSecondAudio;
        copy.width = copy.height = 0;
        // The flag is dropped only when the flags are exactly one of these two values; other
        // combinations are copied as they are.
        if (copy.flags == 1 || copy.flags == 9)
            copy.flags &= ~ItemFlagAsIsUnbound;
        copy.lane = FindMatchingItem(*source);
        AddItemCopy(copy);
    }
    return 0;
}

// Returns the id of the clip a sound is tied to, or -1. The lane counts as a clip id only if
// linking is switched on for the sound's stream and the lane names an existing item in the
// matching video stream; a lane naming a deleted item or one of another stream means no link.
int TimelineModel::LinkedClip(const TimelineItem& item) const
{
    int videoStream = -1;
    if (item.stream == StreamMainAudio && m_stream1AsVideo)
        videoStream = StreamMainVideo;
    else if (item.stream == StreamSecondAudio && m_stream7Linked)
        videoStream = StreamSecondVideo;
    if (videoStream < 0 || item.lane < 0)
        return -1;
    const TimelineItem* clip = Find(item.lane);
    return clip && clip->stream == videoStream ? item.lane : -1;
}

int TimelineModel::LinkedClipOf(int id) const
{
    const TimelineItem* item = Find(id);
    return item ? LinkedClip(*item) : -1;
}

// Moves each linked sound by the shift of its clip, looked up by clip id. Unlinked items yield -1,
// which is never a key because the maps are built from item ids. A caller must not have moved
// these sounds itself.
void TimelineModel::MoveLinkedSound(const std::unordered_map<int, int64_t>& clipShifts)
{
    if (clipShifts.empty())
        return;
    for (const auto& [id, item] : m_items) {
        const auto shift = clipShifts.find(LinkedClip(*item));
        if (shift == clipShifts.end())
            continue;
        item->start = item->start + shift->second;
        item->end = item->end + shift->second;
    }
}

// Brings the linked sounds of one stream back to the times and outer range of their clips. Returns
// whether any differed, and recomputes the duration just in that case.
bool TimelineModel::SyncLinkedSound(int soundStream)
{
    bool changed = false;
    for (const auto& [id, sound] : m_items) {
        const TimelineItem* clip = sound->stream == soundStream ? Find(LinkedClip(*sound)) : nullptr;
        if (!clip || (sound->start == clip->start && sound->end == clip->end && sound->outerIn == clip->outerIn &&
                      sound->outerOut == clip->outerOut))
            continue;
        sound->start = clip->start;
        sound->end = clip->end;
        SetItemOuterRange(id, clip->outerIn, clip->outerOut);
        changed = true;
    }
    if (changed)
        UpdateDuration();
    return changed;
}

// Follows linked sounds that cover time until one ends where no other begins. With sounds at 0 to
// 1000 and 1000 to 2500, a time of 500 becomes 1000 and then 2500. A sound's end is not part of
// it, so time grows with each step and the loop comes to an end.
int64_t TimelineModel::EndOfLinkedSoundAt(int soundStream, int64_t time) const
{
    // The items need not come in time order, so another pass is made until one leaves time
    // unchanged.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [id, sound] : m_items)
            if (sound->stream == soundStream && sound->start <= time && time < sound->end && LinkedClip(*sound) >= 0) {
                time = sound->end;
                moved = true;
            }
    }
    return time;
}

// Shifts the second video stream and lets linked sound follow. ShiftStream may move clips by
// different amounts, or none if the stream is locked, so each clip's real shift is measured from
// its start before and after.
void TimelineModel::ShiftSecondVideoWithSound(int64_t position, int64_t length)
{
    std::unordered_map<int, int64_t> startsBefore;
    for (const auto& [id, item] : m_items)
        if (item->stream == StreamSecondVideo)
            startsBefore.emplace(id, item->start);
    ShiftStream(StreamSecondVideo, position, length, 1);
    std::unordered_map<int, int64_t> moved;
    for (const auto& [id, start] : startsBefore)
        if (const TimelineItem* clip = Find(id); clip && clip->start != start)
            moved.emplace(id, clip->start - start);
    MoveLinkedSound(moved);
    // ShiftStream updated the duration before the linked sounds moved, so it is worked out again.
    UpdateDuration();
}

// Opens a gap of length at time in a sound stream, splitting an unlinked or linked sound that lies
// across it. Linked sounds end up where they were, because their place is set by their clip.
void TimelineModel::MakeRoomForSound(int stream, int64_t time, int64_t length)
{
    // A sound starting at time needs no split: it moves on whole.
    if (const int id = FindItemAtTime(stream, time); id >= 0 && Find(id)->start < time)
        SplitItem(nullptr, id, time);
    struct Kept {
        TimelineItem* item;
        int64_t start, end;
    };
    // Recorded after the split, so that both halves of a split linked sound are covered. The
    // pointers stay good because the shift changes times without adding or removing items.
    std::vector<Kept> linked;
    for (const auto& [id, item] : m_items)
        if (item->stream == stream && LinkedClip(*item) >= 0)
            linked.push_back({item, item->start, item->end});
    ShiftStream(stream, time, length, 1);
    for (const Kept& kept : linked) {
        kept.item->start = kept.start;
        kept.item->end = kept.end;
    }
    UpdateDuration();
}

// Last step of adding a clip. The id is read before AddItemCopy, since the counter then belongs to
// the next item, and the placement record is filed under it.
int TimelineModel::StoreAddedItem(const TimelineItem& item)
{
    const int id = m_nextItemId;
    AddItemCopy(item);
    // A second-video clip starts with a placement record sized to its media.
    if (item.stream == StreamSecondVideo) {
        ItemVisualProperties source;
        source.sourceWidth = item.width;
        source.sourceHeight = item.height;
        AddMediaRecord(id, source);
    }
    SyncObjectItems();
    UpdateDuration();
    return 1;
}
