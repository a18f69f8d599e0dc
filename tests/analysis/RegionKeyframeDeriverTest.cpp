/*
 * Feeds synthetic recordings through the event builder and the keyframe deriver and checks the
 * size, place and length of the resulting views. DeriveFor runs the whole path: activity record,
 * capture segments, sources, event list, then two derivers over the same events. The tests on how
 * long a view lasts read the cut list, those on the views that come out at the end read the merged
 * one. Times are in units of which 10,000 make a millisecond, while the traces count in
 * milliseconds.
 */
#include "SyntheticTraces.h"

#include "analysis/ActivityEventBuilder.h"
#include "analysis/RegionKeyframeDeriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include "tests/support/TimeUnits.h"

namespace {

// The same events at two stages: cut comes from CutKeyframes, merged from Derive.
struct Derived {
    std::vector<RegionKeyframe> cut;
    std::vector<RegionKeyframe> merged;
};

// Analyses content from 0 to rangeEnd as if it were one recording. The frame is the full recording
// size, whatever part was captured.
Derived DeriveFor(const RecordingContent& content, int64_t rangeEnd, const AnalysisSettings& settings)
{
    RecordingActivity record;
    record.activity = std::make_shared<const RecordedActivity>(content.activity);
    record.end = rangeEnd;
    record.info = {wxT("trace"), content.width, content.height, 0};
    const ActivityConstants constants;
    ActivityEventBuilder builder(record, 0, rangeEnd, settings.minimumKeyframeDuration, constants);
    const auto segments = builder.BuildCaptureSegments();
    // The segments must be built first, as the sources are collected from them, and the event list
    // comes last.
    builder.CollectSources(segments);
    const auto events = builder.BuildEventList();
    const ActivityRect frame{0, 0, content.width, content.height};
    Derived result;
    // One set for each deriver, so that the second starts from an empty one and not from what the
    // first left in its own.
    RegionSet first, second;
    result.cut = RegionKeyframeDeriver(events, first, settings, frame, content.width, content.height, constants)
                     .CutKeyframes(segments, rangeEnd);
    result.merged = RegionKeyframeDeriver(events, second, settings, frame, content.width, content.height, constants)
                        .Derive(segments, rangeEnd);
    return result;
}

// Measures against the fixed trace size, so it suits only recordings built with TraceWidth and
// TraceHeight. An edge equal to the frame's counts as inside.
bool InsideFrame(const ActivityRect& r)
{
    return r.left >= 0 && r.top >= 0 && r.right <= TraceWidth && r.bottom <= TraceHeight;
}

TEST(RegionKeyframes, KeepTheOutputAspectAndSizeAndStayInsideTheRecording)
{
    for (bool keep : {false, true}) {
        const AnalysisSettings settings{1280, 720, Sec, keep};
        for (const NamedTrace& trace : StandardTraces()) {
            // 20000 ms become 200,000,000 units. The int64_t operand makes the product 64 bits
            // wide.
            const auto keyframes = DeriveFor(trace.content, trace.durationMs * int64_t{10'000}, settings).merged;
            for (size_t i = 1; i < keyframes.size(); ++i) {
                const ActivityRect& r = keyframes[i].rect;
                SCOPED_TRACE(std::string(trace.name) + (keep ? ", output size kept" : ""));
                EXPECT_TRUE(InsideFrame(r));
                if (keep) {
                    EXPECT_EQ(r.Width(), 1280);
                    EXPECT_EQ(r.Height(), 720);
                } else {
                    EXPECT_GE(r.Width(), 1280);
                    EXPECT_GE(r.Height(), 720);
                    // Allows for rounding to whole pixels: a width of 1601 asks for a height of
                    // 900.56, so both 900 and 901 pass.
                    EXPECT_NEAR(r.Width() * 720.0 / 1280.0, r.Height(), 1.0);
                }
            }
        }
    }
}

TEST(RegionKeyframes, AViewHeldLongerThanThirtySecondsIsCut)
{
    // Clicking in one place for 80 seconds: window B never wins over the same place,
    // yet the held view is cut.
    TraceBuilder trace(TraceWidth, TraceHeight);
    // Forty clicks, from 1 s to 79 s, each two seconds after the one before.
    for (int32_t t = 1000; t < 80000; t += 2000)
        trace.Click(t, 400, 500);
    const auto cut = DeriveFor(trace.Build(), 85 * Sec, {1280, 720, Sec, true}).cut;
    // With a hold of 30 s and the 6 s allowed below, a piece lasts at most 36 s. Two pieces would
    // cover 72 s of the 85.
    ASSERT_GE(cut.size(), 3u);
    const int64_t windowLength = 3 * Sec; // two seconds at least, plus one
    int64_t longest = 0;
    for (const RegionKeyframe& k : cut) {
        EXPECT_LE(k.end - k.start, RegionKeyframeDeriver::LongestHold + 2 * windowLength);
        longest = std::max(longest, k.end - k.start);
    }
    // Shows that the limit is what ended the view: if all pieces were shorter, some other cause
    // could have cut them.
    EXPECT_GT(longest, RegionKeyframeDeriver::LongestHold);
}

TEST(RegionKeyframes, ASegmentNoLongerThanTheWindowYieldsNone)
{
    TraceBuilder trace(TraceWidth, TraceHeight);
    // The range is 3 s, exactly the window length for a minimum duration of one second, so the
    // equal case yields nothing either.
    trace.Click(500, 400, 500);
    EXPECT_TRUE(DeriveFor(trace.Build(), 3 * Sec, {1280, 720, Sec, false}).cut.empty());
}

TEST(RegionKeyframes, TheWholeFrameReturnsBetweenCaptureSegments)
{
    // A copy, because the vector returned by StandardTraces is gone after this line.
    const NamedTrace change = StandardTraces().back();
    // Guards against a reordered list, as the times below hold only for this trace.
    ASSERT_STREQ(change.name, "capture-area change");
    const auto keyframes = DeriveFor(change.content, change.durationMs * int64_t{10'000}, {1280, 720, Sec, false}).merged;
    // The first segment ends G = 2 s before the change at 12 s; the whole frame
    // follows one minimum duration later.
    const auto whole = std::find_if(keyframes.begin() + 1, keyframes.end(), [](const RegionKeyframe& k) {
        // The search starts at the second keyframe, so an opening view of the whole frame is not
        // taken for the return to it.
        return k.rect == ActivityRect{0, 0, TraceWidth, TraceHeight};
    });
    ASSERT_NE(whole, keyframes.end());
    EXPECT_EQ(whole->start, 11 * Sec);
}

} // namespace

namespace {

TEST(RegionKeyframes, AWindowWithoutActivityShowsTheMiddleOfTheFrameNotACorner)
{
    // Nothing happens before the click at 5 s, so the first window has no weight; with
    // the output size kept, the first keyframe is shown and must sit in the middle.
    const RecordingContent content = TraceBuilder(TraceWidth, TraceHeight).Click(5000, 1500, 800).Build();
    const auto keyframes = DeriveFor(content, 20 * Sec, {1280, 720, Sec, true}).merged;
    ASSERT_FALSE(keyframes.empty());
    // Centred: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180, then 1280 and 720 further on.
    EXPECT_EQ(keyframes.front().rect, (ActivityRect{320, 180, 1600, 900}));
}

} // namespace
