// The audio rows of the sound-only output and the rate slots of the encoder pages.
#include <gtest/gtest.h>

#include "document/settings/AudioRowTable.h"
#include "document/settings/PlayerAudioFormats.h"
#include "ui/wizards/core/ProductionWizardIds.h"
#include "ui/wizards/core/RateSlotRules.h"

// Checks the row through its rate and channels, not its index, except where no row fits and the
// last one is taken.
TEST(AudioRowTable, ChoosesTheBestRowTheSourceFillsAndBuildsItsFormat)
{
    EXPECT_EQ(GetAudioRow(ChooseAudioRow(MakePcmFormat(2, 44100, 16))).sampleRate, 44100);
    EXPECT_EQ(GetAudioRow(ChooseAudioRow(MakePcmFormat(2, 44100, 16))).channels, 2);
    EXPECT_EQ(GetAudioRow(ChooseAudioRow(MakePcmFormat(1, 22050, 16))).channels, 1);
    EXPECT_EQ(ChooseAudioRow(MakePcmFormat(1, 4000, 8)), kAudioRowCount - 1) << "no row fits";
    const std::vector<uint8_t> format = BuildExtraAudioFormat(6);
    ASSERT_EQ(format.size(), 30u);
    // The format is a block of little-endian bytes: the tag is in bytes 0 and 1, the byte rate
    // from byte 8 on, here 12000.
    EXPECT_EQ(format[0] | format[1] << 8, 0x0700);
    EXPECT_EQ(WaveChannels(format), 2);
    EXPECT_EQ(WaveSampleRate(format), 44100u);
    EXPECT_EQ(format[8] | format[9] << 8 | format[10] << 16, 96000 / 8) << "bytes per second = kbit x 1000 / 8";
    // An index of 40 is past the table and gives the same format as row 17.
    EXPECT_EQ(BuildExtraAudioFormat(40), BuildExtraAudioFormat(17));
}

TEST(RateSlotRules, OneSlotKeepsTheClickedOrTheFirst)
{
    const RateSlots several{1, 0, 1, 0, 1, 0, 1, 0, 1};
    // Slot 6 is set, so the click on it wins. With no click (-1), or one on a slot that is clear,
    // the first set slot stays.
    EXPECT_EQ(KeepOneSlot(several, 6), (RateSlots{0, 0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(KeepOneSlot(several, -1), (RateSlots{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(KeepOneSlot(several, 1), (RateSlots{1, 0, 0, 0, 0, 0, 0, 0, 0})) << "an unchecked click";
    // Position 4 has no rate, so the positions after it map to an index one lower.
    EXPECT_EQ(RateIndexOfPosition(4), -1);
    EXPECT_EQ(RateIndexOfPosition(5), 4);
    // 5000 is the highest rate accepted, and 0 is refused as too low.
    EXPECT_EQ(CheckSlotRate(5000, 0), 0);
    EXPECT_EQ(CheckSlotRate(5001, 0), WizardText::BitRateTooHigh);
    EXPECT_EQ(CheckSlotRate(0, 0), WizardText::BitRateTooLow);
    EXPECT_EQ(CheckSlotRate(40, 40'000), WizardText::BitRateTooLow);
}
