#pragma once
// Where media dragged over the timeline may go, as pure rules: which track under the
// pointer takes which kinds given the open header groups and the linked pairs, which
// tracks light up and on which the drop time snaps; and, at the drop, which track
// each file goes to by its kind.
#include <array>
#include <cstddef>

#include "platform/media/probe/MediaKind.h"
#include "ui/timeline/core/editing/DragContents.h"

namespace MediaDrop {

// Track ids of the timeline control; kNoTrack: no particular track.
inline constexpr int kMainVideo = 0, kMainAudio = 1, kAudio = 2, kLanes = 4, kSecondVideo = 5, kSecondAudio = 6,
                     kExtraAudio = 9, kNoTrack = 10;
// What lies under the pointer besides a track id: nothing, or an object lane.
inline constexpr int kOverNothing = -1, kOverLane = -2;

inline constexpr int kStringMainPairLinkedHint = 1503;
inline constexpr int kStringSecondPairLinkedHint = 1505;

struct Conditions {
    std::array<bool, 8> groupOpen{}; // header groups 0 to 7
    bool mainPairLinked = true;
    bool secondPairLinked = true;
    bool mainVideoEmpty = true;
    bool IsOpen(int group) const { return groupOpen.at(static_cast<std::size_t>(group)); }
};

struct Target {
    bool allowed = false;
    // Refused because of a linked pair: the hint to show (0: none) and whether the
    // separate audio track is to be revealed.
    int hintString = 0;
    bool revealAudioTrack = false;
    // The tracks to highlight (kNoTrack: none) and the track the drop time snaps on
    // (kNoTrack: the time at the pointer, unsnapped).
    std::array<int, 2> highlight{kNoTrack, kNoTrack};
    int snapTrack = kNoTrack;
};

// The answer for a drag carrying contents over `over` (a track id, kOverLane or
// kOverNothing). A drag is allowed only where every kind it carries may go.
Target FindDropTarget(const DragContents& contents, int over, const Conditions& conditions);
// The answer for a drag whose files are not known until the drop: allowed where a file
// of some kind could go (the drop judges the files themselves); refused, as a video
// would be, where none could.
Target FindDropTargetForAnyFile(int over, const Conditions& conditions);

enum class FileAction { Skip, Insert, AddPictureObject };
struct FilePlacement {
    FileAction action = FileAction::Skip;
    int trackId = kNoTrack;
};

// Where a dropped file of kind goes when dropped over `over`.
FilePlacement PlaceDroppedFile(MediaKind kind, int over);

// Whether a recording's part (0 screen video, 1 second video, 2 separate sound) of
// kind may go on the timeline. A recording names its parts itself: only plain media
// are taken, never another recording or object file, which would lead back into
// placing recordings (a recording naming itself would never end).
bool IsRecordingPartKind(int part, MediaKind kind);

} // namespace MediaDrop
