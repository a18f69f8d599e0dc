// How the timeline control spreads an edit over several streams: the tracks an
// insertion of time reaches and those that read their times again afterwards, and
// when a split over several streams keeps the tracks' messages quiet.
#include "model/TimeValues.h"
#include "ui/timeline/core/tracks/ClipTrackEditor.h"
#include "ui/timeline/core/editing/StreamEditRules.h"

#include <gtest/gtest.h>

namespace {

using Streams = std::vector<int>;

// The streams and the two link flags go into the plan; combined, inserts and refreshes are what
// must come out. Both lists are compared element by element, so their order counts.
struct InsertCase {
    const char* what;
    Streams streams;
    bool mainLinked;
    bool secondLinked;
    bool combined;
    Streams inserts;
    Streams refreshes;
};

// Streams 0 and 1 are the main video and audio, 6 and 7 the second pair. A link adds the audio to
// the re-read when its video is listed, and drops it when the audio is listed alone.
TEST(StreamInsertPlanTest, OrdersTracksAndFollowsLinkedPairsWhenReReading)
{
    // In the longest case {6, 0, 11, 12, 2} the videos 6 and 0 move behind the rest, giving {11,
    // 12, 2, 6, 0}. The re-read has an order of its own, with the pairs first, and leaves out 11
    // although time is inserted there.
    const InsertCase cases[] = {
        {"nothing listed", {}, true, true, false, {}, {}},
        {"main video alone, linked: its audio re-reads with it", {0}, true, true, false, {0}, {0, 1}},
        {"main video alone, unlinked", {0}, false, true, false, {0}, {0}},
        {"main audio alone, linked: it follows the video and does not re-read alone", {1}, true, true, false, {1}, {}},
        {"main audio alone, unlinked", {1}, false, true, false, {1}, {1}},
        {"second pair listed, linked", {6, 7}, true, true, false, {7, 6}, {6, 7}},
        {"second audio alone, unlinked", {7}, true, false, false, {7}, {7}},
        {"second video alone, unlinked", {6}, true, false, false, {6}, {6}},
        {"video after audio and captions, each in list order", {6, 0, 11, 12, 2}, true, true, true,
         {11, 12, 2, 6, 0}, {0, 1, 6, 7, 2, 12}},
        {"main video with a stream that has no track is not combined", {0, 3, 4}, false, false, false, {0}, {0}},
        {"main video with the audio stream is combined", {2, 0}, false, false, true, {2, 0}, {0, 2}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.what);
        const StreamInsertPlan plan = PlanStreamInsert(c.streams, c.mainLinked, c.secondLinked);
        EXPECT_EQ(plan.combined, c.combined);
        EXPECT_EQ(plan.insertStreams, c.inserts);
        EXPECT_EQ(plan.refreshStreams, c.refreshes);
    }
}

// One stream that holds the time more than a frame away from both its ends is enough to add
// SplitSilent.
TEST(SplitFlagsTest, SilencesTheTracksOnlyWhenTheTimeIsWellInsideSomeStream)
{
    const int64_t frame = UnitsPerSecond / 30;
    const int64_t length = 10 * UnitsPerSecond;
    // A flag the caller already passes; each expected value contains it, so the function may add
    // to the flags but not replace them.
    const int caller = ClipTrackEditor::SplitNoReflow;
    struct Case {
        const char* what;
        int64_t t;
        std::vector<int64_t> lengths;
        int flags;
    };
    // The limit is strict: exactly one frame from the start adds nothing, one unit more adds
    // SplitSilent. At length - frame the stream of 10 seconds is too near its end, but one of 20
    // seconds still has over 10 seconds left.
    const Case cases[] = {
        {"one frame from the start of every stream", frame, {length, length}, caller},
        {"one frame from the end of every stream", length - frame, {length, length}, caller},
        {"near the end of one stream, well inside the other", length - frame, {length, 2 * length},
         caller | ClipTrackEditor::SplitSilent},
        {"well inside the only stream", frame + 1, {length}, caller | ClipTrackEditor::SplitSilent},
        {"past every stream", 3 * length, {length, length}, caller},
        {"no stream with a track", length / 2, {}, caller},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SplitFlagsForTime(c.t, frame, c.lengths, caller), c.flags);
    }
}

} // namespace
