/*
 * Checks how a recorded input trace becomes capture segments, pointer runs, click boxes, an event
 * list and event weights. The builder tests wrap a small trace with Recording and build over a
 * fixed range. Sources and events are read only after BuildCaptureSegments has been passed to
 * CollectSources. The weight test needs no builder and calls EventWeight directly. Trace entries
 * count in milliseconds, while ranges and results are in the units of Sec and Ms.
 */
#include "analysis/ActivityEventBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include "tests/support/TimeUnits.h"

namespace {

// Wraps a trace as a recording of the given size. The trace is taken by value, so the caller's
// copy keeps its own flags.
RecordingActivity Recording(RecordedActivity activity, int width = 800, int height = 600)
{
    activity.flags = {1};
    RecordingActivity record;
    record.activity = std::make_shared<const RecordedActivity>(std::move(activity));
    // Lies beyond the 60 s and 10 s ranges used below, so the end of the recording never cuts a
    // result short.
    record.end = 100 * Sec;
    record.info = {wxT("r"), width, height, 0};
    return record;
}

struct SegmentCase {
    const char* name;
    std::vector<RectangleEntry> changes;
    std::vector<std::pair<int64_t, int64_t>> expected;
};

// In the cut case the smaller area lasts from 20 s to 30 s, and G of 2 s on both sides gives 18 s
// and 32 s. In the last case 0 to 3 s shrinks to 0 to 1 s and 57 to 60 s to 59 to 60 s; both are
// shorter than G and vanish.
TEST(CaptureSegments, FollowTheWholeCapturedArea)
{
    // Range [0, 60 s]; G = minimum keyframe duration (1 s) + 1 s.
    const SegmentCase cases[] = {
        {"no change: the whole range", {}, {{0, 60 * Sec}}},
        {"one full-size change: the whole range", {{5000, 0, 0, 800, 600}}, {{0, 60 * Sec}}},
        {"one smaller change: nothing", {{5000, 0, 0, 400, 600}}, {}},
        {"a change at the range start is ignored", {{0, 0, 0, 800, 600}, {0, 0, 0, 400, 300}}, {{0, 60 * Sec}}},
        {"a smaller stretch is cut out with G on both sides",
         {{0, 0, 0, 800, 600}, {20000, 0, 0, 400, 300}, {30000, 0, 0, 800, 600}},
         {{0, 18 * Sec}, {32 * Sec, 60 * Sec}}},
        {"stretches not longer than G after trimming are dropped",
         {{0, 0, 0, 800, 600}, {3000, 0, 0, 400, 300}, {57000, 0, 0, 800, 600}},
         {}},
    };
    const ActivityConstants constants;
    for (const SegmentCase& c : cases) {
        RecordedActivity activity;
        activity.captureChanges = c.changes;
        const RecordingActivity record = Recording(activity);
        const auto segments = ActivityEventBuilder(record, 0, 60 * Sec, Sec, constants).BuildCaptureSegments();
        // Plain pairs can be compared and printed by the test library without an operator for
        // CaptureSegment.
        std::vector<std::pair<int64_t, int64_t>> spans;
        for (const CaptureSegment& s : segments)
            spans.emplace_back(s.start, s.end);
        // A failed expectation does not end the loop, so the name tells which of the cases went
        // wrong.
        EXPECT_EQ(spans, c.expected) << c.name;
    }
}

TEST(ActivitySources, PointerRunsSplitPast64Pixels)
{
    RecordedActivity activity;
    // The x values span 100 to 164 in the first three samples, exactly 64 pixels, which still
    // counts as one run. The sample at 165 would make it 65 and so opens the second run.
    activity.pointer = {{100, 100, 100}, {200, 164, 100}, {300, 100, 100}, {400, 165, 100}};
    const RecordingActivity record = Recording(activity);
    const ActivityConstants constants;
    ActivityEventBuilder builder(record, 0, 10 * Sec, Sec, constants);
    builder.CollectSources(builder.BuildCaptureSegments());
    // Stops the test on a wrong count, before the indexing below could go out of bounds.
    ASSERT_EQ(builder.PointerRuns().size(), 2u);
    EXPECT_EQ(builder.PointerRuns()[0].rect, (ActivityRect{100, 100, 165, 101})); // a flat box is widened by one
    EXPECT_EQ(builder.PointerRuns()[0].end, 300 * Ms);
    EXPECT_EQ(builder.PointerRuns()[1].start, 400 * Ms);
}

// The first press has no release of its own: the left button goes down again at 9 s, and the
// release at 12 s belongs to that later press. It therefore ends where it starts, with a box of 64
// pixels around 300, 300. The drag spans 100 to 300 by 100 to 150, and 32 more on each side gives
// 68, 68, 332, 182. The last click is cut at the range end of 10 s.
TEST(ActivitySources, ClickBoxesAroundPressAndRelease)
{
    RecordedActivity activity;
    activity.buttons = {
        {1000, 300, 300, LeftButtonDown, 0},                                       // never released
        {2000, 400, 200, RightButtonDown, 0}, {2100, 400, 200, RightButtonUp, 0},  // a plain click
        {3000, 100, 100, MiddleButtonDown, 0}, {3500, 300, 150, MiddleButtonUp, 0},// a drag: inflated by 32
        {9000, 500, 500, LeftButtonDown, 0}, {12000, 500, 500, LeftButtonUp, 0},   // released past the range
    };
    const RecordingActivity record = Recording(activity);
    const ActivityConstants constants;
    ActivityEventBuilder builder(record, 0, 10 * Sec, 0, constants);
    builder.CollectSources(builder.BuildCaptureSegments());
    const auto& clicks = builder.Clicks();
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_EQ(clicks[0].rect, (ActivityRect{236, 236, 364, 364}));
    EXPECT_EQ(clicks[0].end, clicks[0].start);
    EXPECT_EQ(clicks[1].end, 2100 * Ms);
    EXPECT_EQ(clicks[2].rect, (ActivityRect{68, 68, 332, 182}));
    EXPECT_EQ(clicks[3].end, 10 * Sec);
}

TEST(ActivityEvents, ARectangleSoonContinuingItsPredecessorMergesIntoIt)
{
    RecordedActivity activity;
    // Entries at 1 s and 1.5 s mostly overlap and the second ends within 1 s of the
    // first: one entry. The third is far away and lasts: a change as well.
    activity.rectangles = {{1000, 100, 100, 300, 300}, {1500, 110, 110, 310, 310}, {2000, 500, 300, 700, 500}};
    const RecordingActivity record = Recording(activity);
    const ActivityConstants constants;
    ActivityEventBuilder builder(record, 0, 10 * Sec, 0, constants);
    builder.CollectSources(builder.BuildCaptureSegments());
    // All three entries are still separate here; the merge shows only in the event list.
    ASSERT_EQ(builder.RectangleEntries().size(), 3u);
    std::vector<ActivityEventKind> kinds;
    for (const ActivityEvent& e : builder.BuildEventList())
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<ActivityEventKind>{KindRectangle, KindRectangleChange, KindRectangle}));
}

TEST(ActivityWeights, FadeAfterTheEventAndStopAtTheWindowEnd)
{
    const ActivityConstants constants;
    // Starts and ends at the same moment, so any weight after 10 s comes from the hold and fade
    // alone.
    const ActivityEvent rectangle{KindRectangle, 10 * Sec, 10 * Sec, {0, 0, 10, 10}};
    // Exactly zero, without even the offset that an expired event keeps.
    EXPECT_EQ(EventWeight(rectangle, 0, 9 * Sec, constants), 0.0);                            // not started yet
    EXPECT_DOUBLE_EQ(EventWeight(rectangle, 20 * Sec, 30 * Sec, constants), constants.offset); // hold expired
    const double fresh = EventWeight(rectangle, 10 * Sec, 11 * Sec, constants);
    const double later = EventWeight(rectangle, 11 * Sec, 12 * Sec, constants);
    EXPECT_GT(fresh, later);
    EXPECT_GT(later, constants.offset);
    const ActivityEvent click{KindClick, 0, 2 * Sec, {0, 0, 10, 10}};
    // The window closes at 1 s while the click lasts until 2 s, so no fading applies and the full
    // rate plus the offset remains.
    EXPECT_NEAR(EventWeight(click, 0, Sec, constants), constants.kinds[KindClick].rate + constants.offset, 1e-9);
}

} // namespace
