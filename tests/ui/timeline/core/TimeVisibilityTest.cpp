// Where the view scrolls to show a time, and when a selection change may scroll it.
#include "ui/timeline/core/layout/SelectionScrollGate.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/layout/TimeVisibility.h"

#include <gtest/gtest.h>
#include "tests/support/TimeUnits.h"

namespace {

constexpr int kWidth = 600; // 6 s at the default 10 ms per pixel

TimeScale ScaleEndingAt(int64_t end, int scroll)
{
    TimeScale scale;
    scale.SetEndTime(end);
    scale.SetWidth(kWidth);
    scale.SetScroll(scroll);
    return scale;
}

TEST(CenteredScrollTest, CentresWithinTheTimeline)
{
    struct Case {
        int64_t end;
        int64_t time;
        int64_t expected;
    };
    const Case cases[] = {
        {100 * Sec, 50 * Sec, 4700}, // 5000 px less half the width
        {100 * Sec, 1 * Sec, 0},     // near the start
        {100 * Sec, 99 * Sec, 9400}, // the view ends with the timeline
        {3 * Sec, 5 * Sec, 0},       // a timeline shorter than the view
    };
    for (const Case& c : cases)
        EXPECT_EQ(CenteredScroll(ScaleEndingAt(c.end, 0), c.time, kWidth), c.expected) << c.time;
}

TEST(ScrollToShowTimeTest, ScrollsOnlyForTimesOutsideTheView)
{
    struct Case {
        int scroll;
        int64_t time;
        bool force;
        std::optional<int64_t> expected;
    };
    const Case cases[] = {
        {0, 3 * Sec, false, std::nullopt},
        {0, 598 * Sec / 100, false, std::nullopt}, // the last whole pixel in view
        {0, 599 * Sec / 100, false, 599 - 40},     // past it: a fifteenth in from the left
        {0, 10 * Sec, true, 1000 - 40},
        {2000, 10 * Sec, false, 1000 - 600 + 40}, // before the view: a fifteenth in from the right
        {2000, 10 * Sec, true, 1000 - 40},
        {0, 995 * Sec / 10, false, 9400}, // held at the timeline's end
        {2000, 0, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollToShowTime(ScaleEndingAt(100 * Sec, c.scroll), c.time, kWidth, c.force), c.expected)
            << c.scroll << " " << c.time;
}

TEST(SelectionScrollGateTest, AdmitsOneScrollPerIntervalAndNoneFromTheTracks)
{
    using namespace std::chrono_literals;
    const auto start = SelectionScrollGate::Clock::time_point{} + 1h;
    SelectionScrollGate gate(start);
    EXPECT_FALSE(gate.Admit(0, start + 50ms));
    EXPECT_TRUE(gate.Admit(0, start + 150ms));
    EXPECT_FALSE(gate.Admit(1, start + 200ms)); // within 100 ms of the last scroll
    EXPECT_FALSE(gate.Admit(SelectionScrollGate::kFromTracks, start + 400ms));
    EXPECT_TRUE(gate.Admit(1, start + 400ms));
}

} // namespace
