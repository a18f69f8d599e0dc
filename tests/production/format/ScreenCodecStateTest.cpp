/*
 * Checks the little-endian state block that BuildScreenCodecState derives from the screen codec
 * settings, a stored block and an audio bit rate, and the version that CodecStateVersion reads
 * from such a block. Settings supplies the inputs, with one rate slot switched on. An empty stored
 * block yields a new 32-byte one; a stored block keeps its size, and its length decides how much
 * is overwritten.
 */
#include "production/format/ScreenCodecState.h"

#include <gtest/gtest.h>

#include "document/settings/ScreenCodecSettings.h"
#include "platform/movie/Atom.h"

namespace {

ScreenCodecSettings Settings(uint32_t level, int profile, uint32_t audioMode)
{
    ScreenCodecSettings settings;
    settings.screenColourVariant = level;
    settings.screenBitRate = 10000;
    settings.screenFrameRate = {15, 1, 1};
    settings.screenRateSlots.fill(0);
    // The profile is a zero-based slot index, so 2 selects the third profile.
    settings.screenRateSlots[static_cast<size_t>(profile)] = 1;
    settings.screenAudioChoice = audioMode;
    return settings;
}

} // namespace

TEST(ScreenCodecStateTest, ANewBlockHasTheFullLayout)
{
    // Level 16, mark 10000, 15 frames/s, profile 3 (45 kbit/s) less 16 kbit/s of audio.
    const std::vector<uint8_t> state = BuildScreenCodecState(Settings(16, 2, 0), {}, 16000);
    // In little-endian order the last three fields are 0x2710 = 10000, 0x1046B = 66667 (a million
    // divided by 15 frames, rounded) and 0x7148 = 29000 (45000 - 16000).
    EXPECT_EQ(state, BytesFromHex("80170000 726B7664 00000200 06000000 02000000 10270000 6B040100 48710000"));
    EXPECT_EQ(CodecStateVersion(state), 0x20000u);
}

TEST(ScreenCodecStateTest, LevelAudioModeAndProfileChooseTheLastTwoFlagsAndRate)
{
    struct Case {
        uint32_t level;
        int profile;
        uint32_t audioMode;
        uint32_t audioRate;
        uint32_t flags;
        uint32_t videoRate;
    };
    const Case cases[] = {
        {9, 0, 0, 8000, 6, 12000},      // 20 kbit/s less the audio
        {12, 5, 0, 0, 10, 150000},      // the sixth profile takes the fifth stored rate
        {16, 8, 4, 64000, 2, 450000},   // audio mode 4: no audio rate subtracted
        {16, 1, 0, 34000, 2, 34000},    // an audio rate not smaller keeps the total
        {16, 4, 0, 0, 2, 0},            // the fifth profile keeps no rate
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> state =
            BuildScreenCodecState(Settings(c.level, c.profile, c.audioMode), {}, c.audioRate);
        ASSERT_EQ(state.size(), 32u);
        EXPECT_EQ(state[16], c.flags) << c.level;
        // Joins the four bytes with the lowest first; the bytes are promoted to int, hence the
        // cast of the expected rate.
        EXPECT_EQ(state[28] | state[29] << 8 | state[30] << 16 | state[31] << 24, static_cast<int>(c.videoRate))
            << c.profile;
    }
}

TEST(ScreenCodecStateTest, AStoredBlockKeepsItsHeaderAndGetsFieldsOnlyAt32Bytes)
{
    // A block of 16 bytes is the header alone: its first four bytes are rewritten, the stored
    // version 0x10000 stays and no fields are appended.
    const std::vector<uint8_t> stored16 = BytesFromHex("00000000 726B7664 00000100 06000000");
    EXPECT_EQ(BuildScreenCodecState(Settings(16, 2, 0), stored16, 0),
              BytesFromHex("80170000 726B7664 00000100 06000000"));

    // The 32 letters are hex digits, giving 16 bytes of 0xEE after the header. They must all be
    // replaced, ending in 0x4E20 = 20000, the full rate of the first profile.
    const std::vector<uint8_t> stored32 = BytesFromHex("FFFF0000 726B7664 00000100 06000000" + std::string(32, 'E'));
    EXPECT_EQ(BuildScreenCodecState(Settings(12, 0, 4), stored32, 0),
              BytesFromHex("80170000 726B7664 00000100 06000000 0A000000 10270000 6B040100 204E0000"));

    // At 40 bytes the fields are not written although there is room for them; just the first four
    // bytes change.
    const std::vector<uint8_t> stored40(40, 0xEE);
    std::vector<uint8_t> expected40 = stored40;
    expected40[0] = 0x80;
    expected40[1] = 0x17;
    expected40[2] = expected40[3] = 0;
    EXPECT_EQ(BuildScreenCodecState(Settings(16, 2, 0), stored40, 0), expected40);
}

// The version counts when at least 16 bytes are present and both the four bytes at 4 and the value
// 6 at 12 match; each later line breaks one of these conditions and gets 0.
TEST(ScreenCodecStateTest, TheVersionIsReadOnlyFromTheScreenCodecHeader)
{
    EXPECT_EQ(CodecStateVersion(BytesFromHex("80170000 726B7664 00000100 06000000")), 0x10000u);
    EXPECT_EQ(CodecStateVersion(BytesFromHex("80170000 726B7664 00000200 05000000")), 0u);
    EXPECT_EQ(CodecStateVersion(BytesFromHex("80170000 584B7664 00000200 06000000")), 0u);
    EXPECT_EQ(CodecStateVersion(BytesFromHex("80170000 726B7664 00000200")), 0u);
}
