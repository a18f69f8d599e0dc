// The output size page's arithmetic: the custom size read from its fields and the
// aspect coupling, never dividing by a side of 0.
#include <gtest/gtest.h>

#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/OutputSizeRules.h"
#include "ui/wizards/core/ProductionWizardIds.h"

TEST(OutputSizeRules, CustomSizesAreReadRoundedAndKeptWithinTheLargestSize)
{
    // A "refused" of 0 means the entry is accepted; otherwise it is the string id that names the
    // side at fault, with the width looked at first. Rounding to four goes upwards: 321 becomes
    // 324, not the nearer 320. Each side is clamped on its own, so 9999 x 100 becomes 3200 x 100
    // without keeping its shape. The last row holds numbers too large for 32 bits, which must end
    // at the largest size instead of wrapping round.
    const struct {
        const char* width;
        const char* height;
        bool roundToFour;
        FrameSize size;
        bool clamped;
        int refused;
    } cases[] = {
        {"320", "240", false, {320, 240}, false, 0},
        {"321", "241", true, {324, 244}, false, 0},
        {" 641px", "481", false, {641, 481}, false, 0},
        {"0", "240", false, {0, 0}, false, WizardText::SizeNoWidth},
        {"wide", "240", false, {0, 0}, false, WizardText::SizeNoWidth},
        {"320", "", false, {0, 0}, false, WizardText::SizeNoHeight},
        {"9999", "100", false, {3200, 100}, true, 0},
        {"99999999999", "99999999999", true, {3200, 2400}, true, 0},
    };
    for (const auto& row : cases) {
        const CustomSizeReading reading = ReadCustomSize(row.width, row.height, row.roundToFour);
        EXPECT_EQ(reading.refusedStringId, row.refused) << row.width << " x " << row.height;
        // A refused entry has no meaningful size, so the size and the clamped flag are compared
        // for accepted rows only.
        if (row.refused)
            continue;
        EXPECT_EQ(reading.size, row.size) << row.width << " x " << row.height;
        EXPECT_EQ(reading.clamped, row.clamped) << row.width << " x " << row.height;
    }
}

TEST(OutputSizeRules, OneSideFollowsTheOtherByTheRenderAspect)
{
    // The given side is multiplied by the opposite render side and divided by its own: 320 * 480 /
    // 640 = 240, and back again 240 * 640 / 480 = 320. The divisor is therefore the render width
    // in HeightForWidth and the render height in WidthForHeight, which is why the zero cases below
    // differ.
    EXPECT_EQ(HeightForWidth(320, 640, 480), 240);
    EXPECT_EQ(WidthForHeight(240, 640, 480), 320);
    EXPECT_EQ(HeightForWidth(100, 1920, 1080), 56) << "truncated, not rounded";
    EXPECT_EQ(HeightForWidth(320, 0, 480), 0) << "no render width: no division";
    EXPECT_EQ(WidthForHeight(240, 640, 0), 0) << "no render height: no division";
    EXPECT_EQ(HeightForWidth(0, 640, 480), 0);
}

TEST(FrameRateText, RatesAreWholeNumbersOfAtMostThirty)
{
    const struct {
        const char* text;
        uint32_t rate;
        const char* shown; // nullptr: the field keeps its text
    } cases[] = {
        {"25", 25, nullptr}, {"45", 30, "30"}, {"", 0, nullptr}, {"fast", 0, "Unknown"}, {" 12 fps", 12, nullptr},
    };
    // The second argument is the highest rate allowed. "shown" is set only when the field's text
    // must be replaced: 45 is cut to 30 and rewritten, whereas " 12 fps" is read as 12 and left as
    // typed.
    for (const auto& row : cases) {
        const FrameRateEntry entry = ReadFrameRateText(row.text, 30);
        EXPECT_EQ(entry.rate, row.rate) << row.text;
        EXPECT_EQ(entry.shown.has_value(), row.shown != nullptr) << row.text;
        if (row.shown && entry.shown) {
            EXPECT_EQ(*entry.shown, row.shown) << row.text;
        }
    }
    // Empty and unreadable text swap roles once the entry is committed: the empty field now
    // becomes "Unknown", while "fast" keeps its text, although both stand for rate 0.
    EXPECT_EQ(FrameRateTextAfterCommit("", 0), "Unknown");
    EXPECT_EQ(FrameRateTextAfterCommit("fast", 0), "fast");
    EXPECT_EQ(FrameRateTextAfterCommit("45", 30), "30");
    EXPECT_EQ(RowOfRate(ScreenFrameRateRows(), 25), 0) << "no row stands for 25";
    EXPECT_EQ(RowOfRate(ScreenFrameRateRows(), 20), 7);
}
