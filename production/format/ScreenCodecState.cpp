/*
 * Turns the screen codec's settings into the compressor's state block, and reads facts back from a
 * stored block or the settings. BuildScreenCodecState starts from the stored block or a new one,
 * gets the total rate through SelectedRateProfile and RateProfileKbps, and takes the audio's share
 * off it.
 */
#include "production/format/ScreenCodecState.h"

#include "document/settings/ScreenCodecSettings.h"
#include "platform/avi/FourCC.h"
#include "platform/base/ByteOrder.h"

namespace {

constexpr uint32_t kStateVersion = 0x20000;
constexpr uint32_t kStateKind = 6;
constexpr size_t kHeaderBytes = 16;
constexpr size_t kFullBytes = 32;
constexpr uint32_t kNoAudioRateMode = 4;
constexpr int kProfileWithoutRate = 4; // the fifth profile keeps no rate

// Works in 64 bits, since the product passes 32 bits from a divisor of 4295 on. A rate of 15 with
// divisor 1 gives (1000000 + 7) / 15 = 66667; a zero rate gives 0 instead of a division by zero.
uint32_t MicrosecondsPerFrame(const CodecSettings& rate)
{
    // Rounded to the nearest microsecond, as MulDiv rounds.
    return rate.rate ? static_cast<uint32_t>((static_cast<uint64_t>(rate.divisor) * 1000000u + rate.rate / 2) / rate.rate)
                     : 0;
}

uint32_t LevelFlags(uint32_t level)
{
    return 2u | (level == 9 ? 4u : 0u) | (level == 12 ? 8u : 0u);
}

} // namespace

uint32_t CodecStateVersion(std::span<const uint8_t> state)
{
    if (state.size() < kHeaderBytes || GetLe32(state.data()) != kScreenCodecStateSize ||
        GetLe32(state.data() + 4) != FourCC("rkvd") || GetLe32(state.data() + 12) != kStateKind)
        return 0;
    return GetLe32(state.data() + 8);
}

int SelectedRateProfile(const ScreenCodecSettings& settings)
{
    for (size_t i = 0; i < settings.screenRateSlots.size(); ++i)
        if (settings.screenRateSlots[i] == 1)
            return static_cast<int>(i);
    return 0;
}

uint32_t RateProfileKbps(const ScreenCodecSettings& settings, int profile)
{
    if (profile < 0 || profile == kProfileWithoutRate || profile > 8)
        return 0;
    // Profiles past 4 move down one slot, so profile 5 reads slot 4 and profile 8 slot 7.
    return settings.rateSlotKbps[static_cast<size_t>(profile < kProfileWithoutRate ? profile : profile - 1)];
}

std::vector<uint8_t> BuildScreenCodecState(const ScreenCodecSettings& settings, std::span<const uint8_t> storedState,
                                           uint32_t audioBitsPerSecond)
{
    std::vector<uint8_t> state;
    // Fewer than four bytes cannot hold the size word, so such a state is replaced by a new block.
    if (storedState.size() >= 4) {
        state.assign(storedState.begin(), storedState.end());
        PutLe32(state.data(), kScreenCodecStateSize);
        if (state.size() != kFullBytes)
            return state;
    } else {
        state.assign(kFullBytes, 0);
        PutLe32(state.data(), kScreenCodecStateSize);
        PutLe32(state.data() + 4, FourCC("rkvd"));
        PutLe32(state.data() + 8, kStateVersion);
        PutLe32(state.data() + 12, kStateKind);
    }
    uint32_t videoRate = RateProfileKbps(settings, SelectedRateProfile(settings)) * 1000u;
    // The comparison keeps the unsigned subtraction from wrapping: 300000 less 64000 gives 236000,
    // while audio of 300000 or more leaves the rate whole.
    if (settings.screenAudioChoice != kNoAudioRateMode && audioBitsPerSecond < videoRate)
        videoRate -= audioBitsPerSecond;
    PutLe32(state.data() + 16, LevelFlags(settings.screenColourVariant));
    PutLe32(state.data() + 20, settings.screenBitRate);
    PutLe32(state.data() + 24, MicrosecondsPerFrame(settings.screenFrameRate));
    PutLe32(state.data() + 28, videoRate);
    return state;
}
