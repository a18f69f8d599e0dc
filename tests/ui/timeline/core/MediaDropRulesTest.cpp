/*
 * Checks the two stages of a media drop. FindDropTarget takes what the drag carries, the track
 * under the pointer and the state of the timeline, and answers whether the drop is allowed, what
 * to highlight, where to snap and which hint to show. PlaceDroppedFile then decides for a single
 * file what to do and on which track. The helpers build the drag and a timeline with every group
 * open, and each table changes only what its rows need.
 */
#include "ui/timeline/core/editing/MediaDropRules.h"

#include <gtest/gtest.h>

// The drop rules' names are used bare here only: the directive stays inside this namespace.
namespace media_drop_rules_test {

using namespace MediaDrop;

namespace {

// Builds a drag of one file. The flag for a second video is left false, as only recordings are
// tested with it.
DragContents Carrying(MediaKind kind, bool convertible = false)
{
    DragContents contents;
    contents.Add(kind, convertible, false);
    return contents;
}

// The permissive starting point: with every group open, a refusal must come from the kind, the
// track, a linked pair or an empty main video.
Conditions AllOpen(bool mainLinked, bool secondLinked, bool mainVideoEmpty = false)
{
    Conditions c;
    c.groupOpen.fill(true);
    c.mainPairLinked = mainLinked;
    c.secondPairLinked = secondLinked;
    c.mainVideoEmpty = mainVideoEmpty;
    return c;
}

} // namespace

TEST(DragContents, OnlyKindsThatCanGoOnTheTimelineMakeADragUsable)
{
    EXPECT_FALSE(DragContents{}.IsUsable());
    EXPECT_FALSE(Carrying(MediaKind::NeverAccepted).IsUsable());
    EXPECT_FALSE(Carrying(MediaKind::Unsupported).IsUsable());
    // Being convertible does not rescue a NeverAccepted file, but it does make an Unsupported one
    // usable, as the next line shows.
    EXPECT_FALSE(Carrying(MediaKind::NeverAccepted, true).IsUsable());
    EXPECT_TRUE(Carrying(MediaKind::Unsupported, true).IsUsable());
    for (MediaKind kind : {MediaKind::Recording, MediaKind::RegisteredPicture, MediaKind::StillPicture,
                           MediaKind::Video, MediaKind::Audio, MediaKind::Other})
        EXPECT_TRUE(Carrying(kind).IsUsable()) << static_cast<int>(kind);

    // The order matters: the file with a second video comes first, so code that overwrote the flag
    // with each file's value would end with false and fail.
    DragContents recording;
    recording.Add(MediaKind::Recording, false, true);
    recording.Add(MediaKind::Recording, false, false);
    EXPECT_TRUE(recording.recordingHasSecondVideo); // a later file does not clear it
}

// Kind x track x linked pairs, every group open and a main video present.
TEST(FindDropTarget, KindByTrackByLinkedPairs)
{
    const MediaKind V = MediaKind::Video, A = MediaKind::Audio, P = MediaKind::StillPicture,
                    R = MediaKind::Recording, C = MediaKind::RegisteredPicture, O = MediaKind::Other;
    // highlightA and highlightB are compared with the two entries of Target::highlight. A refused
    // row expects kNoTrack in both and in snap, so a refusal leaves nothing marked on the
    // timeline.
    struct Case {
        MediaKind kind;
        int over;
        bool mainLinked, secondLinked;
        bool allowed;
        int highlightA, highlightB, snap;
    };
    // A video over kMainVideo highlights kMainAudio as well when the main pair is linked, and only
    // kMainVideo when it is not; it snaps to kMainVideo both times. The audio track of a linked
    // pair refuses a drop of its own. An Other file over kMainVideo is allowed but highlights
    // kLanes and snaps to no track.
    const Case cases[] = {
        {V, kMainVideo, true, true, true, kMainVideo, kMainAudio, kMainVideo},
        {V, kMainVideo, false, true, true, kMainVideo, kNoTrack, kMainVideo},
        {V, kMainAudio, true, true, false, kNoTrack, kNoTrack, kNoTrack},
        {V, kMainAudio, false, true, true, kMainAudio, kNoTrack, kMainAudio},
        {V, kSecondVideo, true, true, true, kSecondVideo, kSecondAudio, kSecondVideo},
        {V, kSecondAudio, true, false, true, kSecondAudio, kNoTrack, kSecondAudio},
        {V, kAudio, true, true, true, kAudio, kNoTrack, kAudio},
        {V, kExtraAudio, true, true, true, kExtraAudio, kNoTrack, kExtraAudio},
        {A, kMainVideo, true, true, false, kNoTrack, kNoTrack, kNoTrack},
        {A, kSecondVideo, false, false, false, kNoTrack, kNoTrack, kNoTrack},
        {A, kMainAudio, false, true, true, kMainAudio, kNoTrack, kMainAudio},
        {A, kSecondAudio, true, true, false, kNoTrack, kNoTrack, kNoTrack},
        {A, kAudio, true, true, true, kAudio, kNoTrack, kAudio},
        {P, kMainVideo, false, true, true, kMainVideo, kNoTrack, kMainVideo},
        {P, kSecondVideo, true, false, true, kSecondVideo, kNoTrack, kSecondVideo},
        {P, kAudio, true, true, false, kNoTrack, kNoTrack, kNoTrack},
        {R, kMainVideo, true, true, true, kMainVideo, kMainAudio, kMainVideo},
        {R, kSecondVideo, true, true, false, kNoTrack, kNoTrack, kNoTrack},
        {C, kMainVideo, true, true, true, kMainVideo, kMainAudio, kMainVideo},
        {C, kAudio, true, true, false, kNoTrack, kNoTrack, kNoTrack},
        {O, kMainVideo, true, true, true, kLanes, kNoTrack, kNoTrack},
        {O, kSecondVideo, true, true, false, kNoTrack, kNoTrack, kNoTrack},
        {V, kOverLane, true, true, false, kNoTrack, kNoTrack, kNoTrack},
        {P, kOverLane, true, true, true, kLanes, kNoTrack, kNoTrack}, // an object at the pointer
        {O, kOverLane, true, true, false, kNoTrack, kNoTrack, kNoTrack},
        {V, kOverNothing, true, true, false, kNoTrack, kNoTrack, kNoTrack},
    };
    for (const Case& c : cases) {
        const Target t = FindDropTarget(Carrying(c.kind), c.over, AllOpen(c.mainLinked, c.secondLinked));
        // Names the failing row for all four checks below. The two link flags print side by side,
        // so "linked 10" means the main pair is linked and the second is not.
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " over " << c.over << " linked "
                                        << c.mainLinked << c.secondLinked);
        EXPECT_EQ(t.allowed, c.allowed);
        EXPECT_EQ(t.highlight[0], c.highlightA);
        EXPECT_EQ(t.highlight[1], c.highlightB);
        EXPECT_EQ(t.snapTrack, c.snap);
    }
}

TEST(FindDropTarget, ClosedGroupsAndAnEmptyMainVideoRefuse)
{
    struct Case {
        MediaKind kind;
        int over;
        // An index into Conditions::groupOpen. The rows show group 0 closing off the main video, 1
        // the main audio, 2 the second video, 4 and 5 the two further audio tracks.
        int closedGroup; // -1: all open
        bool mainVideoEmpty;
        bool allowed;
    };
    const Case cases[] = {
        {MediaKind::Video, kMainVideo, 0, false, false},
        {MediaKind::Video, kSecondVideo, 2, false, false},
        {MediaKind::Video, kSecondVideo, -1, true, false}, // a second video needs a main one
        {MediaKind::Video, kMainVideo, -1, true, true},
        {MediaKind::StillPicture, kSecondVideo, -1, true, true},
        {MediaKind::StillPicture, kOverLane, -1, true, false}, // an object needs a clip
        {MediaKind::Other, kMainVideo, -1, true, false},
        {MediaKind::Audio, kAudio, 4, false, false},
        {MediaKind::Audio, kExtraAudio, 5, false, false},
        {MediaKind::Audio, kMainAudio, 1, false, false},
        {MediaKind::Recording, kMainVideo, 0, false, false},
        {MediaKind::Unsupported, kMainVideo, -1, false, true}, // convertible: as a video
    };
    for (const Case& c : cases) {
        // Both pairs are unlinked, so a refusal over kMainAudio comes from its closed group and
        // not from the link.
        Conditions conditions = AllOpen(false, false, c.mainVideoEmpty);
        // The value -1 must not reach the array as an index.
        if (c.closedGroup >= 0)
            conditions.groupOpen[c.closedGroup] = false;
        // Every file is marked convertible, which the Unsupported row needs: without it that drag
        // would not be usable at all.
        const Target t = FindDropTarget(Carrying(c.kind, true), c.over, conditions);
        EXPECT_EQ(t.allowed, c.allowed) << static_cast<int>(c.kind) << " over " << c.over;
    }
}

TEST(FindDropTarget, SoundOverALinkedPairAudioTrackHintsAndEveryKindMustFit)
{
    // Over the audio track of a linked pair the refusal carries a hint naming that pair. Sound
    // over the main audio also asks for the audio track to be revealed, while the video over the
    // second audio below does not.
    const Target main = FindDropTarget(Carrying(MediaKind::Audio), kMainAudio, AllOpen(true, true));
    EXPECT_FALSE(main.allowed);
    EXPECT_EQ(main.hintString, kStringMainPairLinkedHint);
    EXPECT_TRUE(main.revealAudioTrack);

    const Target second = FindDropTarget(Carrying(MediaKind::Video), kSecondAudio, AllOpen(false, true));
    EXPECT_FALSE(second.allowed);
    EXPECT_EQ(second.hintString, kStringSecondPairLinkedHint);
    EXPECT_FALSE(second.revealAudioTrack);

    // An allowed drop has no hint, which is the value 0.
    EXPECT_EQ(FindDropTarget(Carrying(MediaKind::Video), kMainVideo, AllOpen(true, true)).hintString, 0);

    // One kind that does not fit refuses the whole drag. The video alone could go on kMainVideo,
    // but the audio cannot; kAudio takes both.
    DragContents mixed = Carrying(MediaKind::Video);
    mixed.Add(MediaKind::Audio, false, false);
    EXPECT_FALSE(FindDropTarget(mixed, kMainVideo, AllOpen(true, true)).allowed); // the audio cannot go there
    EXPECT_TRUE(FindDropTarget(mixed, kAudio, AllOpen(true, true)).allowed);
}

TEST(PlaceDroppedFile, EachKindGoesToItsTrack)
{
    // The action has to be read before the track. kNoTrack comes with Skip, but also with Insert
    // for a still picture, a recording or an Other file over kMainVideo, whereas a video there
    // gets kMainVideo.
    struct Case {
        MediaKind kind;
        int over;
        FileAction action;
        int track;
    };
    const Case cases[] = {
        {MediaKind::Audio, kMainAudio, FileAction::Insert, kMainAudio},
        {MediaKind::Audio, kExtraAudio, FileAction::Insert, kExtraAudio},
        {MediaKind::Audio, kMainVideo, FileAction::Skip, kNoTrack},
        {MediaKind::Video, kMainVideo, FileAction::Insert, kMainVideo},
        {MediaKind::Video, kSecondVideo, FileAction::Insert, kSecondVideo},
        {MediaKind::Video, kSecondAudio, FileAction::Insert, kSecondAudio},
        {MediaKind::Video, kOverLane, FileAction::Skip, kNoTrack},
        {MediaKind::StillPicture, kOverLane, FileAction::AddPictureObject, kLanes},
        {MediaKind::StillPicture, kSecondVideo, FileAction::Insert, kSecondVideo},
        {MediaKind::StillPicture, kMainVideo, FileAction::Insert, kNoTrack},
        {MediaKind::Recording, kMainVideo, FileAction::Insert, kNoTrack},
        {MediaKind::Other, kMainVideo, FileAction::Insert, kNoTrack}, // an object on the clip there
        {MediaKind::Other, kOverLane, FileAction::Insert, kNoTrack},
    };
    for (const Case& c : cases) {
        // Only the kind and the track are passed in. Closed groups, linked pairs and an empty main
        // video are not considered here; FindDropTarget is the one that weighs them.
        const FilePlacement placement = PlaceDroppedFile(c.kind, c.over);
        EXPECT_EQ(placement.action, c.action) << static_cast<int>(c.kind) << " over " << c.over;
        EXPECT_EQ(placement.trackId, c.track) << static_cast<int>(c.kind) << " over " << c.over;
    }
}

TEST(IsRecordingPartKind, OnlyPlainMediaGoInAsARecordingsParts)
{
    constexpr MediaKind V = MediaKind::Video, P = MediaKind::StillPicture, A = MediaKind::Audio,
                        R = MediaKind::Recording, O = MediaKind::Other, U = MediaKind::Unsupported;
    struct Case {
        int part;
        MediaKind kind;
        bool accepted;
    };
    // Parts 0 and 1 take a video or a still picture. Part 2 takes audio or a video, but no
    // picture. A recording is refused for all three, so one cannot be nested in another.
    const Case cases[] = {
        {0, V, true},  {0, P, true},  {0, A, false}, {0, R, false}, {0, O, false}, {0, U, false},
        {1, V, true},  {1, P, true},  {1, A, false}, {1, R, false},
        {2, A, true},  {2, V, true},  {2, P, false}, {2, R, false}, {2, O, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRecordingPartKind(c.part, c.kind), c.accepted) << c.part << " " << static_cast<int>(c.kind);
}

} // namespace media_drop_rules_test
