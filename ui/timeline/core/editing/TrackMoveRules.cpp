/*
 * Decides which track takes a dragged clip and whether the move is allowed. FindMediaDropTrack
 * turns the pointer's height into a track index, asking IsDropCandidate track by track, while
 * MayMoveBetweenTracks judges two track ids against the link state. Nothing is kept between calls,
 * so the caller has to pass rectangles and link flags that are current.
 */
#include "ui/timeline/core/editing/TrackMoveRules.h"

#include "ui/timeline/core/TimelineTrackIds.h"

#include <algorithm>

bool IsVideoTrackId(int trackId)
{
    return trackId == TrackIdMainVideo || trackId == TrackIdSecondVideo;
}

bool IsAudioTrackId(int trackId)
{
    return trackId == TrackIdMainAudio || trackId == TrackIdSecondAudio || trackId == TrackIdAudio ||
           trackId == TrackIdExtraAudio;
}

bool IsMediaTrackId(int trackId)
{
    return IsVideoTrackId(trackId) || IsAudioTrackId(trackId);
}

int StreamOfMediaTrack(int trackId)
{
    switch (trackId) {
    case TrackIdMainVideo:
        return 0;
    case TrackIdSecondVideo:
        return 6;
    case TrackIdMainAudio:
        return 1;
    case TrackIdSecondAudio:
        return 7;
    case TrackIdAudio:
        return 2;
    case TrackIdExtraAudio:
        return 12;
    default:
        return -1;
    }
}

bool MayMoveBetweenTracks(int sourceId, int targetId, const TrackMoveState& state)
{
    if (!IsMediaTrackId(sourceId) || !IsMediaTrackId(targetId) || sourceId == targetId)
        return false;
    // Pictures stay with pictures and sound with sound.
    if (IsVideoTrackId(sourceId) != IsVideoTrackId(targetId))
        return false;
    // A linked pair moves only together, so neither of its tracks gives or takes a clip.
    const auto lockedByPair = [&](int trackId) {
        return (state.mainPairLinked && (trackId == TrackIdMainVideo || trackId == TrackIdMainAudio)) ||
               (state.secondPairLinked && (trackId == TrackIdSecondVideo || trackId == TrackIdSecondAudio));
    };
    if ((sourceId == TrackIdMainVideo || sourceId == TrackIdSecondVideo) && lockedByPair(sourceId))
        return false;
    if (lockedByPair(targetId))
        return false;
    // What is anchored to a main-video clip would lose its clip.
    return !(sourceId == TrackIdMainVideo && targetId == TrackIdSecondVideo && state.itemAnchored);
}

bool IsDropCandidate(const std::vector<DropCandidate>& tracks, int index, int sourceIndex, int pointerY)
{
    // The index is used unchecked, so it must lie within tracks.
    const DropCandidate& track = tracks[static_cast<size_t>(index)];
    if (pointerY >= track.top && pointerY < track.bottom)
        return true;
    // The source counts only while the pointer is inside it; dragging past an outermost source
    // track therefore does not select it again.
    if (index == sourceIndex)
        return false;
    // With the last track ending at 300, a pointer at 340 still picks it, unless the drag began
    // there.
    const bool last = index + 1 == static_cast<int>(tracks.size());
    return (last && pointerY >= track.bottom) || (index == 0 && pointerY < track.top);
}

int FindMediaDropTrack(const std::vector<DropCandidate>& tracks, int sourceIndex, int pointerY)
{
    // A source index outside the list, such as -1, skips this test and leaves every track open to
    // the walk.
    if (sourceIndex >= 0 && sourceIndex < static_cast<int>(tracks.size())) {
        const DropCandidate& source = tracks[static_cast<size_t>(sourceIndex)];
        if (pointerY >= source.top && pointerY < source.bottom)
            return -1;
    }
    for (int i = 0; i < static_cast<int>(tracks.size()); ++i) {
        const DropCandidate& track = tracks[static_cast<size_t>(i)];
        if (!track.shown || !IsDropCandidate(tracks, i, sourceIndex, pointerY))
            continue;
        // The first shown track under the pointer decides. An unsuitable one ends the search, so
        // the clip never slips on to a later track.
        if (!track.isMedia || !track.usable)
            return -1;
        return i;
    }
    return -1;
}

int64_t PlaceOnLane(int64_t pointerTime, int64_t duration, int64_t clipStart, int64_t clipEnd)
{
    int64_t start = pointerTime;
    // The end limit comes first and the start limit has the last word. On a clip from 100 to 200
    // with the pointer at 190, a duration of 30 lands at 170; a duration of 150 gives 50, is
    // raised to 100 and runs past the clip's end.
    if (start + duration > clipEnd)
        start = clipEnd - duration;
    return std::max(start, clipStart);
}
