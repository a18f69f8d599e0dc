// Which track takes a clip dragged out of its own, and where an object lands on a lane.
#include "ui/timeline/core/TimelineTrackIds.h"
#include "ui/timeline/core/editing/TrackMoveRules.h"

#include <gtest/gtest.h>

namespace {

struct MoveCase {
    int source;
    int target;
    bool mainLinked;
    bool secondLinked;
    bool anchored;
    bool allowed;
};

class MayMoveBetweenTracksTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MayMoveBetweenTracksTest, FollowsKindAndPairLinks)
{
    const MoveCase& c = GetParam();
    EXPECT_EQ(MayMoveBetweenTracks(c.source, c.target, {c.mainLinked, c.secondLinked, c.anchored}), c.allowed)
        << c.source << " -> " << c.target;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MayMoveBetweenTracksTest,
    testing::Values(
        // Both pairs unlinked: video to video and audio to audio only.
        MoveCase{TrackIdMainVideo, TrackIdSecondVideo, false, false, false, true},
        MoveCase{TrackIdSecondVideo, TrackIdMainVideo, false, false, false, true},
        MoveCase{TrackIdAudio, TrackIdExtraAudio, false, false, false, true},
        MoveCase{TrackIdMainAudio, TrackIdSecondAudio, false, false, false, true},
        MoveCase{TrackIdMainVideo, TrackIdMainAudio, false, false, false, false},
        MoveCase{TrackIdAudio, TrackIdSecondVideo, false, false, false, false},
        // A linked pair neither gives its video away nor takes anything.
        MoveCase{TrackIdMainVideo, TrackIdSecondVideo, true, false, false, false},
        MoveCase{TrackIdAudio, TrackIdMainAudio, true, false, false, false},
        MoveCase{TrackIdSecondVideo, TrackIdMainVideo, true, false, false, false},
        MoveCase{TrackIdSecondVideo, TrackIdMainVideo, false, true, false, false},
        MoveCase{TrackIdAudio, TrackIdSecondAudio, false, true, false, false},
        // Audio of a linked pair may still leave it for an unlinked track.
        MoveCase{TrackIdMainAudio, TrackIdAudio, true, false, false, true},
        // What is anchored to a main-video clip keeps it off the second video track.
        MoveCase{TrackIdMainVideo, TrackIdSecondVideo, false, false, true, false},
        MoveCase{TrackIdSecondVideo, TrackIdMainVideo, false, false, true, true},
        // Tracks that hold no clips, and the same track, take nothing.
        MoveCase{TrackIdMainVideo, TrackIdStream3, false, false, false, false},
        MoveCase{TrackIdAudio, TrackIdAudio, false, false, false, false}));

TEST(StreamOfMediaTrackTest, MapsEachMediaTrackToItsStream)
{
    const std::pair<int, int> cases[] = {{TrackIdMainVideo, 0},  {TrackIdSecondVideo, 6}, {TrackIdMainAudio, 1},
                                         {TrackIdSecondAudio, 7}, {TrackIdAudio, 2},       {TrackIdExtraAudio, 12},
                                         {TrackIdStrip, -1},      {TrackIdObjectLanes, -1}};
    for (const auto& [track, stream] : cases)
        EXPECT_EQ(StreamOfMediaTrack(track), stream) << track;
}

// Four tracks of 20 pixels from y 100: media, media, not media, media.
std::vector<DropCandidate> Stack()
{
    return {{100, 120, true, true, true}, {120, 140, true, true, true}, {140, 160, true, false, true},
            {160, 180, true, true, true}};
}

TEST(FindMediaDropTrackTest, PointerPlacesTheClip)
{
    struct Case {
        int source;
        int y;
        int expected;
    };
    const Case cases[] = {
        {0, 110, -1}, // inside its own track
        {0, 130, 1},  // over the next media track
        {0, 150, -1}, // over a track that holds no clips
        {0, 175, 3},
        {0, 400, 3},  // below the last track
        {3, 50, 0},   // above the first track
        {0, 50, -1},  // above the first track, which is the source
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindMediaDropTrack(Stack(), c.source, c.y), c.expected) << c.source << " at " << c.y;
}

TEST(FindMediaDropTrackTest, PassesOverHiddenTracksAndRefusesUnusableOnes)
{
    std::vector<DropCandidate> tracks = Stack();
    tracks[1].shown = false;
    EXPECT_EQ(FindMediaDropTrack(tracks, 0, 130), -1);
    tracks[1].shown = true;
    tracks[1].usable = false;
    EXPECT_EQ(FindMediaDropTrack(tracks, 0, 130), -1);
}

TEST(PlaceOnLaneTest, KeepsTheObjectInsideItsClip)
{
    EXPECT_EQ(PlaceOnLane(50, 10, 0, 100), 50);
    EXPECT_EQ(PlaceOnLane(95, 10, 0, 100), 90);  // ends with its clip
    EXPECT_EQ(PlaceOnLane(-5, 10, 0, 100), 0);   // starts with its clip
    EXPECT_EQ(PlaceOnLane(30, 200, 20, 100), 20); // longer than its clip: the clip's start wins
}

} // namespace
