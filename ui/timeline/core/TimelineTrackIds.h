#pragma once
// The ids of the timeline control's fixed tracks. Id 4 stands for the object lanes
// (the first lane where one track is meant); 10 names no particular track.
enum TimelineTrackId : int {
    TrackIdMainVideo = 0,
    TrackIdMainAudio = 1,
    TrackIdAudio = 2,
    TrackIdStream3 = 3,
    TrackIdObjectLanes = 4,
    TrackIdSecondVideo = 5,
    TrackIdSecondAudio = 6,
    TrackIdStrip = 7,
    TrackIdStream11 = 8,
    TrackIdExtraAudio = 9,
    TrackIdNone = 10,
};

inline constexpr int kTimelineTrackCount = 10;
