/*
 * Checks the cap on frame rate times length in milliseconds, 16,000,000, which applies to output
 * type 8 but not to type 14. Movie builds settings that pass through the check with no range and
 * no chapters, and the tests then change single fields and call CheckFrameLimit with the project's
 * length, its chapter starts and a flag. The first test covers the arithmetic and the suggested
 * lower rate, the second which length is counted.
 */
#include <gtest/gtest.h>

#include "document/settings/ProductionSettings.h"
#include "model/TimeValues.h"
#include "ui/wizards/core/PlayerFrameLimit.h"

namespace {

constexpr int64_t kMs = UnitsPerMillisecond;

// The rate is stored as a fraction, so 30000 over 1001 stands for 29.97. A range of -1 to -1 means
// none is set, and the length handed to CheckFrameLimit then counts.
ProductionSettings Movie(uint32_t rate, uint32_t divisor = 1)
{
    ProductionSettings settings;
    settings.output.format.outputType = 8;
    settings.output.format.videoFrameRate = {rate, divisor, 1};
    settings.general.rangeStart = settings.general.rangeEnd = -1;
    settings.outputList.companionConfirmed = 0;
    return settings;
}

TEST(PlayerFrameLimitTest, RateTimesLengthIsHeldToTheLimit)
{
    struct Case {
        uint32_t rate, divisor;
        int64_t lengthMs;
        bool passes;
        int bestRate;
    };
    // bestRate is the highest whole rate that still fits. For 600,000 ms, 26 gives 15,600,000 and
    // 27 would give 16,200,000, so 26 is offered. At 20,000,000 ms even a rate of 1 is over the
    // limit, hence 0.
    const Case cases[] = {
        {25, 1, 640'000, true, 0},      // 16,000,000 exactly passes
        {25, 1, 640'001, false, 24},
        {30000, 1001, 600'000, false, 26}, // 29.97 counts as 29
        {0, 1, 10'000'000, true, 0},    // the source's rate: not checked
        {25, 0, 640'000, true, 0},      // a divisor of 0 reads as 1
        {1, 1, 20'000'000, false, 0},   // no rate is low enough
    };
    for (const Case& c : cases) {
        const FrameLimitResult result = CheckFrameLimit(Movie(c.rate, c.divisor), {c.lengthMs * kMs, {}, false});
        EXPECT_EQ(result.passes, c.passes) << c.rate << "/" << c.divisor << " " << c.lengthMs;
        if (!c.passes) {
            EXPECT_EQ(result.bestRate, c.bestRate) << c.rate << " " << c.lengthMs;
        }
    }
    ProductionSettings other = Movie(25);
    other.output.format.outputType = 14;
    EXPECT_TRUE(CheckFrameLimit(other, {10'000'000 * kMs, {}, false}).passes);
}

TEST(PlayerFrameLimitTest, TheRangeTheShorterSettingOrEachChapterIsWhatCounts)
{
    ProductionSettings settings = Movie(25);
    settings.general.rangeStart = 0;
    settings.general.rangeEnd = 600'000 * kMs;
    EXPECT_TRUE(CheckFrameLimit(settings, {900'000 * kMs, {}, false}).passes) << "the range is produced";

    settings = Movie(25);
    // This setting is in plain milliseconds, unlike the range, which is multiplied by kMs. It
    // shortens the length only when the last member passed is true: 25 * 900,000 is refused, 25 *
    // 600,000 = 15,000,000 passes.
    settings.general.duration1248 = 600'000;
    EXPECT_FALSE(CheckFrameLimit(settings, {900'000 * kMs, {}, false}).passes);
    EXPECT_TRUE(CheckFrameLimit(settings, {900'000 * kMs, {}, true}).passes);

    settings = Movie(25);
    settings.outputList.companionConfirmed = 1;
    // With companionConfirmed set, chapters are measured one by one, and the last runs to the end
    // of the project. Here they last 600, 100 and 800 s; 25 * 800,000 is too much, and 20 *
    // 800,000 meets the limit exactly. The next case passes with two chapters of 600 s, though its
    // whole length of 1,200 s would not.
    const FrameLimitResult result = CheckFrameLimit(settings, {1'500'000 * kMs, {0, 600'000 * kMs, 700'000 * kMs}, false});
    EXPECT_FALSE(result.passes) << "the last chapter runs 800 s";
    EXPECT_EQ(result.bestRate, 20);
    EXPECT_TRUE(CheckFrameLimit(settings, {1'200'000 * kMs, {0, 600'000 * kMs}, false}).passes);
}

} // namespace
