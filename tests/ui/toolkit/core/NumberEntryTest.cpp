/*
 * Checks a number field that is edited both as text and through a spin control counting in tenths,
 * and the parser for frame sizes typed as text. The double held by NumberEntry is the shared
 * state: SetSpinPosition and an accepted text change it, a refused text leaves it alone.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/NumberEntry.h"

TEST(NumberEntryTest, TheSpinWorksInTenths)
{
    const struct {
        double minimum, maximum, value;
        int low, high, position;
        const char* text;
    } cases[] = {
        {1.0, 60.0, 2.5, 10, 600, 25, "2.5"},
        {1.0, 60.0, 2.46, 10, 600, 25, "2.5"},
        {0.0, 3276.7, 0.0, 0, 32767, 0, "0.0"},
        {0.0, 5000.0, 4000.0, 0, 32767, 32767, "3276.7"}, // the 16-bit spin's end
    };
    // 2.46 is 24.6 tenths and rounds to position 25. In the last row 4000.0 would need position
    // 40000, so position and text stop at 32767 and 3276.7.
    for (const auto& c : cases) {
        const NumberEntry entry(c.minimum, c.maximum, c.value);
        EXPECT_EQ(entry.SpinRange(), std::make_pair(c.low, c.high));
        EXPECT_EQ(entry.SpinPosition(), c.position);
        EXPECT_EQ(entry.Text(), c.text);
    }
    NumberEntry entry(1.0, 60.0, 2.5);
    entry.SetSpinPosition(26);
    EXPECT_DOUBLE_EQ(entry.Value(), 2.6);
    EXPECT_EQ(entry.Text(), "2.6");
}

TEST(NumberEntryTest, TextsOutsideTheRangeAreRefusedAndTheLastValueKept)
{
    NumberEntry entry(1.0, 60.0, 2.5);
    const struct {
        const char* text;
        bool accepted;
        double value;
    } cases[] = {
        {"0.95", false, 2.5}, {"60", true, 60.0}, {" 1 ", true, 1.0}, {"60.01", false, 1.0},
        {"abc", false, 1.0},  {"", false, 1.0},   {"7.25", true, 7.25}, {"inf", false, 7.25},
        {"-2", false, 7.25},
    };
    // The rows share one entry, so their order matters: a refused row expects the value of the
    // last accepted row before it, such as 1.0 after "60.01".
    for (const auto& c : cases) {
        EXPECT_EQ(entry.Accept(c.text).has_value(), c.accepted) << c.text;
        EXPECT_DOUBLE_EQ(entry.Value(), c.value) << c.text;
    }
    EXPECT_TRUE(entry.RangeMessage().Contains("1.0"));
    EXPECT_TRUE(entry.RangeMessage().Contains("60.0"));
}

TEST(NumberEntryTest, SizePresetsNeedAPositiveWidthAndHeight)
{
    const struct {
        const char* text;
        std::optional<FrameSize> size;
    } cases[] = {
        {"1280 x 720", FrameSize{1280, 720}},
        {"640x480", FrameSize{640, 480}},
        {" 320 X 240 ", FrameSize{320, 240}},
        {"1920 \xC3\x97 1080", FrameSize{1920, 1080}},
        {"0 x 480", std::nullopt},
        {"640 x -480", std::nullopt},
        {"640", std::nullopt},
        {"wide x tall", std::nullopt},
        {"640 x 480 x 2", std::nullopt},
        {"99999 x 10", std::nullopt},
    };
    // An empty result means refusal. The 1920 row uses the UTF-8 multiplication sign as its
    // separator.
    for (const auto& c : cases)
        EXPECT_EQ(ParseSizePreset(wxString::FromUTF8(c.text)), c.size) << c.text;
}
