#pragma once
// The rules for dragging an element out of its track: which track under the pointer
// takes it, and whether a clip may move between two media tracks given the link
// state of the video/audio pairs. Pure functions over track ids and rectangles.
#include <cstdint>
#include <vector>

// What a move between media tracks depends on besides the two tracks.
struct TrackMoveState {
    bool mainPairLinked = false;
    bool secondPairLinked = false;
    // The item has marks, objects or entries anchored to it.
    bool itemAnchored = false;
};

// A track as the drop walk sees it, in the container's vertical order.
struct DropCandidate {
    int top = 0;    // window rectangle in screen coordinates, bottom exclusive
    int bottom = 0;
    bool shown = true;
    bool isMedia = true; // one of the six clip tracks
    bool usable = true;  // enabled and active
};

bool IsVideoTrackId(int trackId);
bool IsAudioTrackId(int trackId);
bool IsMediaTrackId(int trackId);
// The stream type a clip takes on a media track; -1 for any other track.
int StreamOfMediaTrack(int trackId);

// Whether a clip may move from the media track source to the media track target.
bool MayMoveBetweenTracks(int sourceId, int targetId, const TrackMoveState& state);

// Whether track index is under the pointer's y for the walk: inside it, or beyond
// the first or last track when that is not the source.
bool IsDropCandidate(const std::vector<DropCandidate>& tracks, int index, int sourceIndex, int pointerY);

// The index of the media track that takes a clip dragged from sourceIndex, or -1 when
// the clip stays: the pointer is over its own track, over a track that is not a
// media track, over an unusable one, or over none. Hidden tracks are passed over.
int FindMediaDropTrack(const std::vector<DropCandidate>& tracks, int sourceIndex, int pointerY);

// Where an element of duration lands on a lane when the pointer is at pointerTime:
// it ends no later than its clip, then starts no earlier than it.
int64_t PlaceOnLane(int64_t pointerTime, int64_t duration, int64_t clipStart, int64_t clipEnd);
