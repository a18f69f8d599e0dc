/*
 * Compares the wave format blocks the builders return byte by byte, so a change in field order,
 * width or byte order shows at once. The first two tests spell out literal blocks for the defaults
 * and for rows of the compressed table. The last one builds PCM blocks from two selection lists
 * and checks them against MakeWaveFormat and one literal block.
 */
#include "document/settings/PlayerAudioFormats.h"

#include <gtest/gtest.h>

#include "document/settings/WaveFormatBlocks.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(AudioFormatBlocks, DefaultBlocksByteForByte)
{
    // Numbers are stored low byte first: 22050 is 0x5622 and appears as 22 56, and the byte rate
    // 22050 * 2 = 44100 appears as 44 AC.
    EXPECT_EQ(DefaultPcmFormat(), (Bytes{0x01, 0x00, 0x01, 0x00, 0x22, 0x56, 0x00, 0x00, 0x44, 0xAC, 0x00, 0x00, 0x02,
                                         0x00, 0x10, 0x00, 0x00, 0x00}));
    EXPECT_EQ(DefaultCompressedFormat(),
              (Bytes{0x00, 0x07, 0x01, 0x00, 0x44, 0xAC, 0x00, 0x00, 0x80, 0x3E, 0x00, 0x00, 0x01, 0x00, 0x00,
                     0x00, 0x0C, 0x00, 0x63, 0x00, 0x04, 0x00, 0x00, 0x00, 0xA1, 0x01, 0x01, 0x00, 0x00, 0x00}));
}

// Frame sizes drop the fraction: 16000 bytes per second * 1152 / 44100 is 417.96, stored as 417,
// or A1 01.
TEST(AudioFormatBlocks, CompressedChoicesOfThePlayerOutput)
{
    // Stereo 128 kbit/s at 44100 Hz: 1152 samples a frame, 417 bytes.
    EXPECT_EQ(MakeCompressedAudioFormat(GetCompressedAudioChoice(12)),
              (Bytes{0x00, 0x07, 0x02, 0x00, 0x44, 0xAC, 0x00, 0x00, 0x80, 0x3E, 0x00, 0x00, 0x01, 0x00, 0x00,
                     0x00, 0x0C, 0x00, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0xA1, 0x01, 0x01, 0x00, 0x00, 0x00}));
    // Mono 16 kbit/s at 11025 Hz: 576 samples a frame, 2000 * 576 / 11025 = 104 bytes.
    EXPECT_EQ(MakeCompressedAudioFormat(GetCompressedAudioChoice(1)),
              (Bytes{0x00, 0x07, 0x01, 0x00, 0x11, 0x2B, 0x00, 0x00, 0xD0, 0x07, 0x00, 0x00, 0x01, 0x00, 0x00,
                     0x00, 0x0C, 0x00, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x68, 0x00, 0x01, 0x00, 0x00, 0x00}));
    // An index outside the table gives the first row.
    EXPECT_EQ(MakeCompressedAudioFormat(GetCompressedAudioChoice(15)),
              MakeCompressedAudioFormat(GetCompressedAudioChoice(0)));
    EXPECT_TRUE(IsCompleteWaveFormat(MakeCompressedAudioFormat(GetCompressedAudioChoice(0))));
}

TEST(AudioFormatBlocks, PcmChoicesOfThePlayerOutput)
{
    struct Case {
        Bytes block;
        uint16_t channels;
        uint32_t rate;
        uint16_t bits;
    };
    // The two lists are ordered differently: mono 16-bit at 22050 Hz is index 3 in the first and
    // index 5 in the second.
    const Case cases[] = {
        {MakePcmFormatFromFirstList(0), 1, 11025, 8},  {MakePcmFormatFromFirstList(3), 1, 22050, 16},
        {MakePcmFormatFromFirstList(9), 2, 22050, 16}, {MakePcmFormatFromFirstList(11), 2, 44100, 16},
        {MakePcmFormatFromSecondList(5), 1, 22050, 16}, {MakePcmFormatFromSecondList(13), 2, 11025, 16},
    };
    for (const Case& c : cases) {
        // Block align is channels * bits / 8, and the byte rate is that times the sample rate:
        // stereo 16-bit at 44100 Hz gives 4 and 176400.
        EXPECT_EQ(c.block, MakeWaveFormat(1, c.channels, c.rate, c.channels * c.bits / 8 * c.rate,
                                          static_cast<uint16_t>(c.channels * c.bits / 8), c.bits, 0));
    }
    // Stereo 16-bit 22050 Hz in bytes: block align 4, 88200 bytes per second.
    EXPECT_EQ(MakePcmFormatFromFirstList(9), (Bytes{0x01, 0x00, 0x02, 0x00, 0x22, 0x56, 0x00, 0x00, 0x88, 0x58, 0x01,
                                                    0x00, 0x04, 0x00, 0x10, 0x00, 0x00, 0x00}));
}

} // namespace
