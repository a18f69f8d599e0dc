/*
 * Checks the two rules that guard where a recording may go: whether it may start at a given time
 * in a stream, and whether its span would cut an existing clip in two. Both tests run a table of
 * cases against the same small timeline, which SetUp builds anew for each test, so a lock set in
 * one does not reach the other.
 */
#include "ModelFixtures.h"

#include "model/media/RecordingRules.h"
#include "model/items/StreamType.h"

#include <gtest/gtest.h>

namespace {

// Main video to 100, a clip of the main audio over [20, 60).
class RecordingRulesTest : public testing::Test {
protected:
    void SetUp() override
    {
        AddItem(m_model, StreamMainVideo, 0, 40);
        AddItem(m_model, StreamMainVideo, 40, 100);
        AddItem(m_model, StreamMainAudio, 20, 60);
    }
    TimelineModel m_model{false};
};

TEST_F(RecordingRulesTest, ARecordingMayNotStartInALockedStreamOrPastTheMainVideo)
{
    const struct {
        int stream;
        int64_t time;
        bool blocked;
    } cases[] = {
        {StreamMainAudio, 0, false},  {StreamMainAudio, 99, false}, {StreamMainAudio, 100, true},
        {StreamMainAudio, 150, true}, {StreamSecondAudio, 50, false},
    };
    // The main video ends at 100 and that end is exclusive: a start at 99 is allowed, one at 100
    // is blocked.
    for (const auto& each : cases)
        EXPECT_EQ(HasRecordBlockerAt(m_model, each.stream, each.time), each.blocked) << each.stream << " " << each.time;
    m_model.SetStreamLocked(StreamMainAudio, 1);
    EXPECT_TRUE(HasRecordBlockerAt(m_model, StreamMainAudio, 10));
    EXPECT_FALSE(HasRecordBlockerAt(m_model, StreamSecondAudio, 10)) << "only the locked stream";
}

TEST_F(RecordingRulesTest, ARecordingSplitsAClipWhenItBeginsOrEndsInsideIt)
{
    const struct {
        int64_t start, end;
        bool splits;
    } cases[] = {
        {0, 10, false},  // before the clip
        {0, 20, false},  // ends where it begins
        {0, 30, true},   // ends inside
        {30, 80, true},  // begins inside
        {20, 60, false}, // exactly over it
        {10, 70, false}, // over all of it
        {60, -1, false}, // open, from its end
        {50, -1, true},  // open, from inside
    };
    // An edge splits the clip only when it lies strictly between 20 and 60. With an end of -1 only
    // the start decides, so 50 splits and 60 does not.
    for (const auto& each : cases)
        EXPECT_EQ(RecordingSplitsClip(m_model, StreamMainAudio, each.start, each.end), each.splits)
            << each.start << ".." << each.end;
    EXPECT_FALSE(RecordingSplitsClip(m_model, StreamAudio, 30, 80)) << "another stream's clips do not count";
}

} // namespace
