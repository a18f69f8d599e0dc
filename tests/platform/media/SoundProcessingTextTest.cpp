// The sound processing settings as text in project files: every value comes back,
// and what is missing or unreadable keeps its default.
#include <gtest/gtest.h>

#include "platform/media/edit/SoundProcessingText.h"

// Sends settings to text and back and compares the whole struct, then reads texts that are empty
// or partly unreadable. The values with fractions, such as -41.25 and 0.375, are exact in binary,
// so strict equality is fair.
TEST(SoundProcessingText, SettingsComeBackAndUnreadableValuesKeepTheirDefaults)
{
    SoundProcessing settings;
    settings.denoise = settings.floorLearned = settings.compress = true;
    settings.noiseFloorDb = -41.25;
    settings.strength = 0.5;
    settings.ratio = 4.0;
    settings.thresholdDb = -30.0;
    settings.gainDb = 6.5;
    settings.noiseKind = SoundProcessing::Crackle;
    settings.cutRumble = settings.limitPeaks = true;
    settings.peakLevel = 0.375;
    EXPECT_EQ(SoundProcessingFromText(SoundProcessingToText(settings)), settings);

    const SoundProcessing defaults;
    EXPECT_EQ(SoundProcessingFromText(""), defaults);
    // The good threshold sits between bad entries, which shows that one bad entry doesn't stop the
    // reading. A bare "compress" without a value must not switch it on.
    const SoundProcessing partly =
        SoundProcessingFromText("ratio=nan;gain=loud;threshold=-12;unknown=3;compress;noise=7;noise=-1");
    EXPECT_EQ(partly.ratio, defaults.ratio);
    EXPECT_EQ(partly.gainDb, defaults.gainDb);
    EXPECT_EQ(partly.thresholdDb, -12.0);
    EXPECT_FALSE(partly.compress);
    EXPECT_EQ(partly.noiseKind, defaults.noiseKind) << "a kind of noise there is not";
}
