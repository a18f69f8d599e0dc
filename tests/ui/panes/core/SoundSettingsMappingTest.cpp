// The sound pane's numbers: sliders against levels and ratios at both ends, the
// bounds of entered values, and the presets within those bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui/panes/core/SoundSettingsMapping.h"

using namespace soundmapping;

TEST(SoundSettingsMapping, LevelSlidersReachBothEnds)
{
    struct Case {
        double level;
        int position;
    };
    // Levels outside 0 to 1 are held at the ends: 1.7 gives position 100, which reads back as 1.0,
    // and -0.2 gives 0. The way back is therefore compared with the clamped level, not the one put
    // in.
    for (const Case c : {Case{0.0, 0}, Case{1.0, 100}, Case{0.5, 50}, Case{-0.2, 0}, Case{1.7, 100}}) {
        EXPECT_EQ(LevelToSlider(c.level), c.position) << c.level;
        EXPECT_DOUBLE_EQ(SliderToLevel(c.position), std::clamp(c.level, 0.0, 1.0)) << c.position;
    }
}

TEST(SoundSettingsMapping, TheRatioSliderGrowsInShrinkingStepsAndNeverDividesByZero)
{
    EXPECT_EQ(RatioToSlider(1.0), kRatioSliderMin);
    EXPECT_DOUBLE_EQ(SliderToRatio(kRatioSliderMin), 1.0);
    EXPECT_DOUBLE_EQ(SliderToRatio(kRatioSliderMax), kRatioMax) << "the right end is held to the largest ratio";
    EXPECT_EQ(RatioToSlider(0.0), kRatioSliderMin) << "a stored ratio of 0 shows as 1";
    EXPECT_EQ(RatioToSlider(-3.0), kRatioSliderMin);
    EXPECT_EQ(FormatField(Field::Ratio, 0.0), "1.0");
    // A slider position cannot hit every ratio exactly, so the round trip may be off by five
    // percent: 0.1 at a ratio of 2, 0.5 at 10.
    for (const double ratio : {2.0, 4.0, 5.0, 10.0})
        EXPECT_NEAR(SliderToRatio(RatioToSlider(ratio)), ratio, ratio * 0.05) << ratio;
    // The step from 10 to 11 changes the ratio by less than the step from 40 to 41, which gives
    // finer control at low ratios.
    EXPECT_LT(SliderToRatio(11) - SliderToRatio(10), SliderToRatio(41) - SliderToRatio(40));
}

TEST(SoundSettingsMapping, EnteredValuesAreHeldToTheirBounds)
{
    // ClampField corrects the value in place and answers true only if it was within its bounds
    // already; kept is the value expected afterwards.
    struct Case {
        Field field;
        double entered, kept;
        bool inside;
    };
    // The last case matters because comparisons such as less-than are false for NaN, so an
    // ordinary clamp would hand it through. It has to come out as the lower bound.
    const Case cases[] = {{Field::Ratio, 0.0, 1.0, false},        {Field::Ratio, 25.0, kRatioMax, false},
                          {Field::Ratio, 3.5, 3.5, true},         {Field::Threshold, -70.0, -60.0, false},
                          {Field::Threshold, 5.0, 0.0, false},    {Field::Threshold, -12.0, -12.0, true},
                          {Field::Gain, -40.0, kGainMin, false},  {Field::Gain, 61.0, kGainMax, false},
                          {Field::Gain, std::nan(""), kGainMin, false}};
    for (const Case& c : cases) {
        double value = c.entered;
        EXPECT_EQ(ClampField(c.field, &value), c.inside) << c.entered;
        EXPECT_DOUBLE_EQ(value, c.kept) << c.entered;
    }
    for (const CompressorValues& preset : Presets()) {
        // Works on a copy because ClampField writes to its argument and the presets are constant.
        CompressorValues kept = preset;
        EXPECT_TRUE(ClampField(Field::Ratio, &kept.ratio) && ClampField(Field::Threshold, &kept.thresholdDb) &&
                    ClampField(Field::Gain, &kept.gainDb));
    }
    double parsed = 0.0;
    // Spaces around the number are ignored and a comma counts as the decimal point, so " 2,5 " is
    // read as 2.5.
    EXPECT_TRUE(ParseField(" 2,5 ", &parsed));
    EXPECT_DOUBLE_EQ(parsed, 2.5);
    EXPECT_FALSE(ParseField("loud", &parsed));
}
