#include "ui/dialogs/core/DurationText.h"
#include "ui/dialogs/core/PercentOfDuration.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DurationText, StoredValuesReadBackAsTheyWereShown)
{
    struct Case {
        int64_t milliseconds;
        const char* shown;
        int64_t tenthsReadBack;
    };
    // Tenths that binary floating point cannot hold exactly (0.3 is 2.999... tenths)
    // read back rounded, not truncated; values between tenths show the nearest one.
    const Case cases[] = {
        {5000, "5.0", 50}, {300, "0.3", 3},   {700, "0.7", 7},    {100, "0.1", 1},     {60000, "60.0", 600},
        {2900, "2.9", 29}, {5050, "5.1", 51}, {5049, "5.0", 50},  {0, "0.0", 0},       {3300, "3.3", 33},
    };
    for (const Case& c : cases) {
        const wxString shown = DurationText::FromMilliseconds(c.milliseconds);
        EXPECT_EQ(shown, c.shown) << c.milliseconds;
        EXPECT_EQ(DurationText::ParseTenths(shown), c.tenthsReadBack) << c.milliseconds;
    }
    // Every tenth of the widest spin range survives a round trip.
    for (int64_t tenths = 0; tenths <= 600; ++tenths)
        ASSERT_EQ(DurationText::ParseTenths(DurationText::FromTenths(tenths)), tenths) << tenths;
}

TEST(DurationText, TypedTextsRoundToTheNearestTenth)
{
    struct Case {
        const char* typed;
        std::optional<int64_t> tenths;
    };
    const Case cases[] = {
        {"0.3", 3}, {" 12 ", 120}, {"60.04", 600}, {"60.05", 601}, {"0.04", 0}, {"-1", -10},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1e300", std::nullopt}, {"nan", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DurationText::ParseTenths(c.typed), c.tenths) << c.typed;
}

TEST(PercentOfDuration, LongDurationsNeitherOverflowNorTruncate)
{
    constexpr int64_t second = 10'000'000;
    struct Case {
        int64_t duration;
        uint32_t percent;
        int64_t expected;
    };
    const Case cases[] = {
        {10 * second, 100, 10 * second},
        {10 * second, 200, 5 * second},
        {10 * second, 50, 20 * second},
        // 215 s in 100-ns units is past 32 bits, and times 100 past 2^41.
        {215 * second, 100, 215 * second},
        {215 * second, 3, 71666666667},
        // A day and more at a slow speed.
        {25 * 3600 * second, 1, 25 * 3600 * second * 100},
        {25 * 3600 * second, 999, 90090090090},
        {3, 200, 2}, // 1.5 rounds up, as the platform's multiply-divide does
        {10 * second, 0, 0},
        {0, 100, 0},
        {std::numeric_limits<int64_t>::max(), 1, std::numeric_limits<int64_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DurationAtPercent(c.duration, c.percent), c.expected) << c.duration << " at " << c.percent;
}

} // namespace
