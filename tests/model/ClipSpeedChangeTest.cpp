// A clip's speed on the timeline: a new speed gives the clip and its sound the length
// that plays the same media, moves what follows, and refuses lengths a project cannot
// hold; a split part of a faster clip starts at the media it plays there.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "tests/model/ModelFixtures.h"

namespace {

// A small timeline that each test builds afresh, because the edits change it in place. Two main
// clips lie back to back at 0-10 s and 10-20 s, each with a sound over the same span, and a music
// item at 12-14 s lies beyond the first clip's end. Items are kept by id and looked up through
// ItemOf.
struct SpeedProject {
    SpeedProject()
    {
        model.SetFrameRate(25.0);
        for (const int64_t start : {int64_t{0}, 10 * Sec}) {
            const int clip = AddItem(model, StreamMainVideo, start, start + 10 * Sec, start == 0 ? 0 : 1);
            ItemOf(model, clip).path = "a.mp4";
            // Ten seconds of media on ten seconds of timeline is what speed 1.0 means here, so the
            // lengths expected later are 10 s divided by the speed.
            ItemOf(model, clip).mediaOut = 10 * Sec;
            const int sound = AddItem(model, StreamMainAudio, start, start + 10 * Sec);
            ItemOf(model, sound).path = "a.mp4";
            ItemOf(model, sound).mediaOut = 10 * Sec;
            // The sound is tied to its clip by holding the clip's id as its lane; a later test
            // cuts this tie by writing -1.
            ItemOf(model, sound).lane = clip;
            clips.push_back(clip);
            sounds.push_back(sound);
        }
        music = AddItem(model, StreamAudio, 12 * Sec, 14 * Sec);
    }

    TimelineModel model{false};
    // The same index gives a clip and its own sound.
    std::vector<int> clips, sounds;
    int music = -1;
};

TEST(ClipSpeedChange, TheClipAndItsSoundTakeTheLengthAtTheNewSpeedAndWhatFollowsMoves)
{
    struct Case {
        const char* what;
        double speed;
        // The streams handed to the model as the ones that move along with the edit.
        std::vector<int> streams;
        int64_t length;
        bool musicMoves;
    };
    // The first clip's 10 s become 10 / 2.0 = 5 s or 10 / 0.5 = 20 s. The third case leaves
    // StreamAudio out of the list, so the music has to stay at 12 s.
    const Case cases[] = {
        {"twice as fast, every stream following", 2.0, {StreamMainAudio, StreamAudio}, 5 * Sec, true},
        {"half as fast", 0.5, {StreamMainAudio, StreamAudio}, 20 * Sec, true},
        {"a music track that does not follow stays", 2.0, {StreamMainAudio}, 5 * Sec, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpeedProject project;
        TimelineModel& model = project.model;
        ASSERT_EQ(model.ChangeClipSpeed(project.clips[0], c.speed, &c.streams), S_OK);
        // Negative when the clip gets shorter: 5 - 10 = -5 s puts the next clip at 5 s, while 20 -
        // 10 = +10 s puts it at 20 s.
        const int64_t moved = c.length - 10 * Sec;
        for (const int id : {project.clips[0], project.sounds[0]}) {
            EXPECT_EQ(ItemOf(model, id).start, 0);
            EXPECT_EQ(ItemOf(model, id).end, c.length);
            EXPECT_EQ(ItemOf(model, id).speed, c.speed);
        }
        for (const int id : {project.clips[1], project.sounds[1]}) {
            EXPECT_EQ(ItemOf(model, id).start, 10 * Sec + moved);
            EXPECT_EQ(ItemOf(model, id).speed, 1.0) << "the next clip keeps its speed";
        }
        // Following music lands at 7 s for the shorter clip and at 22 s for the longer one.
        EXPECT_EQ(ItemOf(model, project.music).start, c.musicMoves ? 12 * Sec + moved : 12 * Sec);
        EXPECT_EQ(model.GetMainVideoLength(), c.length + 10 * Sec);
    }
}

TEST(ClipSpeedChange, SpeedsBackAndForthComeBackToTheSameLength)
{
    SpeedProject project;
    const std::vector<int> streams{StreamMainAudio};
    // Each speed counts from normal speed, not from the one before. The lengths on the way, about
    // 6.67 s, 33.3 s and 1.43 s, don't come out even, so the exact comparison below fails if their
    // rounding is carried along.
    for (const double speed : {1.5, 0.3, 7.0, 1.0})
        ASSERT_EQ(project.model.ChangeClipSpeed(project.clips[0], speed, &streams), S_OK) << speed;
    EXPECT_EQ(ItemOf(project.model, project.clips[0]).end, 10 * Sec);
    EXPECT_EQ(ItemOf(project.model, project.clips[1]).start, 10 * Sec);
}

TEST(ClipSpeedChange, RefusesSpeedsAndLengthsThatCannotBePlacedAndChangesNothing)
{
    struct Case {
        const char* what;
        int64_t clipLength;
        double speed;
        HResult expected;
    };
    // A speed that is not a positive finite number gives E_FAIL; a usable speed with an impossible
    // length gives E_INVALIDARG. At 25 frames per second a frame lasts 40 ms, so 40 ms at 10x
    // would leave 4 ms. Dividing by the smallest double overflows to infinity, so the length has
    // to be checked before it becomes an integer.
    const Case cases[] = {
        {"no speed", 10 * Sec, 0.0, E_FAIL},
        {"a negative speed", 10 * Sec, -2.0, E_FAIL},
        {"an infinite speed", 10 * Sec, std::numeric_limits<double>::infinity(), E_FAIL},
        {"not a number", 10 * Sec, std::nan(""), E_FAIL},
        {"shorter than a frame", 40 * Ms, 10.0, E_INVALIDARG},
        {"longer than a project holds", 10 * Sec, 1e-12, E_INVALIDARG},
        {"the smallest speed there is", 10 * Sec, std::numeric_limits<double>::denorm_min(), E_INVALIDARG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpeedProject project;
        TimelineModel& model = project.model;
        // Written straight into the item, so the next clip stays at 10 s even when this one is cut
        // to 40 ms.
        ItemOf(model, project.clips[0]).end = c.clipLength;
        EXPECT_EQ(model.ChangeClipSpeed(project.clips[0], c.speed, nullptr), c.expected);
        EXPECT_EQ(ItemOf(model, project.clips[0]).end, c.clipLength);
        EXPECT_EQ(ItemOf(model, project.clips[0]).speed, 1.0);
        EXPECT_EQ(ItemOf(model, project.sounds[0]).speed, 1.0);
        EXPECT_EQ(ItemOf(model, project.clips[1]).start, 10 * Sec);
    }
    SpeedProject project;
    EXPECT_EQ(project.model.ChangeClipSpeed(project.sounds[0], 2.0, nullptr), E_FAIL) << "a sound is no clip";
}

TEST(ClipSpeedChange, TheSoundUnderAClipWithoutALinkFollowsIt)
{
    SpeedProject project;
    TimelineModel& model = project.model;
    // Without the link, the lookup has to go by what the items share. Both sounds have the same
    // path, so the path alone could not pick the first one.
    ItemOf(model, project.sounds[0]).lane = -1;
    EXPECT_EQ(model.FindClipSound(project.clips[0]), &ItemOf(model, project.sounds[0]));
    // The second sound still has the clip's path, but it lies under the other clip and must not be
    // returned instead.
    ItemOf(model, project.sounds[0]).path = "other.wav";
    EXPECT_EQ(model.FindClipSound(project.clips[0]), nullptr) << "another file's sound is not the clip's";
}

TEST(ClipSpeedChange, ASplitPartOfAFasterClipStartsAtTheMediaItPlaysThere)
{
    SpeedProject project;
    TimelineModel& model = project.model;
    ASSERT_EQ(model.ChangeClipSpeed(project.clips[0], 2.0, nullptr), S_OK);
    int second = -1;
    // The old id stays with the part before the cut, and the new part's id comes back through the
    // first argument.
    ASSERT_EQ(model.SplitItem(&second, project.clips[0], 2 * Sec), 1);
    const TimelineItem& first = ItemOf(model, project.clips[0]);
    const TimelineItem& part = ItemOf(model, second);
    EXPECT_EQ(first.mediaOut, 4 * Sec) << "2 s at twice the speed played 4 s of media";
    EXPECT_EQ(part.mediaIn, 4 * Sec);
    // The clip took 5 s on the timeline, so 3 s remain after the cut; at twice the speed they play
    // 6 s of media, from 4 s to 10 s.
    EXPECT_EQ(part.mediaOut, 10 * Sec);
    EXPECT_EQ(part.speed, 2.0);
    EXPECT_EQ(part.start, 2 * Sec);
    EXPECT_EQ(part.end, 5 * Sec);
}

} // namespace
