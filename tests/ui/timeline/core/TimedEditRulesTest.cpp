// Where the timed edits of one stream take effect: a stretch inserted near an item's
// edge snaps to that edge, one well inside it splits the item; a frozen frame at or
// past the end of the main video holds its last frame, from the right media position.
#include "model/items/ItemSegment.h"
#include "model/items/StreamType.h"
#include "tests/model/ModelFixtures.h"
#include "ui/timeline/core/editing/TimedEditRules.h"

#include <gtest/gtest.h>

namespace {

// Three main-video clips end to end, and one audio clip after a gap, at 30 frames a second.
class TimedEditRulesTest : public ::testing::Test {
protected:
    TimedEditRulesTest()
    {
        AddItem(m_model, StreamMainVideo, 0, 2 * Sec);
        AddItem(m_model, StreamMainVideo, 2 * Sec, 5 * Sec);
        AddItem(m_model, StreamMainVideo, 5 * Sec, 9 * Sec);
        AddItem(m_model, StreamAudio, 4 * Sec, 6 * Sec);
    }

    TimelineModel m_model{false};
    const int64_t m_frame = ModelFrameLength(m_model);
};

TEST_F(TimedEditRulesTest, GapSplitsWellInsideAnItemAndSnapsToTheEdgeWithinAFrame)
{
    ASSERT_EQ(m_frame, Sec / 30);
    const int64_t f = m_frame;
    struct Case {
        const char* what;
        int stream;
        int64_t time;
        bool split;
        int64_t point;
    };
    const Case cases[] = {
        {"well inside the middle clip", StreamMainVideo, 3 * Sec, true, 3 * Sec},
        {"just over a frame after its start", StreamMainVideo, 2 * Sec + f + 1, true, 2 * Sec + f + 1},
        {"exactly a frame after its start: at the end of the clip before", StreamMainVideo, 2 * Sec + f, false,
         2 * Sec},
        {"at its start", StreamMainVideo, 2 * Sec, false, 2 * Sec},
        {"exactly a frame before its end: at its end", StreamMainVideo, 5 * Sec - f, false, 5 * Sec},
        {"near the start of the first clip: at that start, not behind the last clip", StreamMainVideo, f / 2,
         false, 0},
        {"near the start of an audio clip after a gap: at its start", StreamAudio, 4 * Sec, false, 4 * Sec},
        {"well inside the audio clip", StreamAudio, 5 * Sec, true, 5 * Sec},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<GapPoint> point = FindGapPoint(m_model, c.stream, c.time, m_frame);
        ASSERT_TRUE(point.has_value());
        EXPECT_EQ(point->split, c.split);
        EXPECT_EQ(point->time, c.point);
    }
}

TEST_F(TimedEditRulesTest, GapNeedsAnItemUnderTheTime)
{
    EXPECT_FALSE(FindGapPoint(m_model, StreamAudio, 2 * Sec, m_frame).has_value());
    EXPECT_FALSE(FindGapPoint(m_model, StreamMainVideo, 9 * Sec, m_frame).has_value());
    EXPECT_FALSE(FindGapPoint(m_model, StreamSecondVideo, 1 * Sec, m_frame).has_value());
}

TEST_F(TimedEditRulesTest, ItemEndPointFallsBackToTheMainVideoLengthOrTheTimeItself)
{
    EXPECT_EQ(ItemEndPoint(m_model, 3 * Sec, StreamMainVideo), 5 * Sec);
    EXPECT_EQ(ItemEndPoint(m_model, 12 * Sec, StreamMainVideo), 9 * Sec);
    EXPECT_EQ(ItemEndPoint(m_model, 2 * Sec, StreamAudio), 2 * Sec);
}

TEST_F(TimedEditRulesTest, FreezeFrameAtOrPastTheEndHoldsTheLastFrame)
{
    const int64_t length = m_model.GetStreamLength(StreamMainVideo);
    EXPECT_EQ(FreezeFrameTime(length, length, m_frame), length - m_frame);
    EXPECT_EQ(FreezeFrameTime(length + 5 * Sec, length, m_frame), length - m_frame);
    EXPECT_EQ(FreezeFrameTime(length - 1, length, m_frame), length - 1);
    // The last frame lies inside the last clip, near its end: no split is needed.
    const int64_t held = FreezeFrameTime(length, length, m_frame);
    EXPECT_EQ(m_model.FindItemAtTime(StreamMainVideo, held), m_model.FindItemAtTime(StreamMainVideo, 8 * Sec));
    EXPECT_FALSE(IsWellInside(held, 5 * Sec, 9 * Sec, m_frame));
}

TEST_F(TimedEditRulesTest, HeldFramePositionFollowsTheMediaAndSkipsCuts)
{
    TimelineItem clip;
    clip.start = 5 * Sec;
    clip.end = 9 * Sec;
    clip.mediaIn = 10 * Sec;
    const int64_t length = 9 * Sec;
    // The time shows media-in plus the time into the clip, held within the media.
    EXPECT_EQ(HeldFramePosition(clip, 6 * Sec, length, m_frame), length - m_frame);
    clip.mediaIn = 1 * Sec;
    EXPECT_EQ(HeldFramePosition(clip, 6 * Sec, length, m_frame), 2 * Sec);
    clip.mediaIn = 0;
    EXPECT_EQ(HeldFramePosition(clip, 4 * Sec, length, m_frame), 0);
    // Cuts at or before the position were skipped in playing, so they add back; a
    // later cut does not.
    clip.mediaIn = 1 * Sec;
    clip.segments.push_back(std::make_unique<CutSegment>(Sec / 2, Sec));
    clip.segments.push_back(std::make_unique<CutSegment>(8 * Sec, 9 * Sec));
    EXPECT_EQ(HeldFramePosition(clip, 6 * Sec, length, m_frame), 2 * Sec + Sec / 2);
    // A clip that keeps its source times as they are holds its media-in frame.
    clip.segments.clear();
    clip.flags = ItemFlagAsIsUnbound;
    clip.mediaIn = 7 * Sec;
    EXPECT_EQ(HeldFramePosition(clip, 6 * Sec, length, m_frame), 7 * Sec);
}

} // namespace
