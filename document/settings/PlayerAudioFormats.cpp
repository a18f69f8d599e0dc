/*
 * Builds audio format blocks as little-endian bytes from list rows or a table of compressed
 * choices, and reads header fields back out of such blocks. The PCM lists and the compressed
 * choices share MakeWaveFormat for the header; the compressed block then fills its extra bytes by
 * fixed offset. Reading goes through ReadLe, which does the length check for the field readers.
 */
#include "document/settings/PlayerAudioFormats.h"

#include <algorithm>
#include <array>

#include "document/settings/WaveFormatBlocks.h"

namespace {

// Stored settings refer to these rows by index: only append.
constexpr std::array<CompressedAudioChoice, kCompressedAudioChoiceCount> kChoices = {{
    {1, 8000, 11025},   {1, 16000, 11025},  {1, 16000, 22050},  {1, 24000, 22050},  {1, 32000, 22050},
    {1, 32000, 44100},  {1, 48000, 44100},  {1, 64000, 44100},  {2, 32000, 22050},  {2, 48000, 22050},
    {2, 64000, 44100},  {2, 96000, 44100},  {2, 128000, 44100}, {2, 160000, 44100}, {2, 192000, 44100},
}};

constexpr uint16_t kCompressedTag = 0x0700;
// Must match the fields MakeCompressedAudioFormat puts at offsets 18 to 29.
constexpr uint16_t kCompressedExtraBytes = 12;

} // namespace

CompressedAudioChoice GetCompressedAudioChoice(int index)
{
    if (index < 0 || index >= kCompressedAudioChoiceCount)
        return kChoices[0];
    return kChoices[index];
}

std::vector<uint8_t> MakeCompressedAudioFormat(const CompressedAudioChoice& choice)
{
    const uint32_t bytesPerSecond = choice.bitRate / 8;
    const uint32_t samplesPerFrame = choice.sampleRate < 32000 ? 576 : 1152;
    // The division drops the fraction: 128000 bits per second at 44100 Hz gives 16000 * 1152 /
    // 44100 = 417. A rate of 0 gives 0 instead of dividing by zero.
    const uint32_t frameBytes = choice.sampleRate ? bytesPerSecond * samplesPerFrame / choice.sampleRate : 0;
    std::vector<uint8_t> block =
        MakeWaveFormat(kCompressedTag, choice.channels, choice.sampleRate, bytesPerSecond, 1, 0, kCompressedExtraBytes);
    PutLe16(block, 18, 1);
    PutLe32(block, 20, 4);
    PutLe16(block, 24, static_cast<uint16_t>(frameBytes));
    PutLe16(block, 26, 1);
    PutLe16(block, 28, 0);
    return block;
}

std::vector<uint8_t> MakePcmFormat(uint16_t channels, uint32_t sampleRate, uint16_t bits)
{
    // Stereo 16 bit gives 2 * 2 = 4; the lower bound of 1 covers sizes under 8 bits.
    const uint16_t blockAlign = static_cast<uint16_t>(std::max(bits / 8 * channels, 1));
    return MakeWaveFormat(1, channels, sampleRate, blockAlign * sampleRate, blockAlign, bits, 0);
}

std::vector<uint8_t> MakePcmFormatFromFirstList(int row)
{
    static constexpr uint32_t kRates[] = {11025, 22050, 44100};
    // Adding 6 brings a negative remainder back into range, so row -1 gives choice 5. Row 7 gives
    // choice 1: stereo, 11025 Hz, 16 bit.
    const int choice = ((row % 6) + 6) % 6;
    return MakePcmFormat(row < 6 ? 1 : 2, kRates[choice / 2], choice % 2 ? 16 : 8);
}

std::vector<uint8_t> MakePcmFormatFromSecondList(int row)
{
    static constexpr uint32_t kRates[] = {11025, 22050, 44100};
    const int choice = ((row % 12) + 12) % 12;
    // Four neighbouring rows share a rate: row 17 is choice 5, so stereo at 22050 Hz.
    return MakePcmFormat(row < 12 ? 1 : 2, kRates[choice / 4], 16);
}

namespace {

uint32_t ReadLe(const std::vector<uint8_t>& block, size_t at, size_t bytes)
{
    // Only the header's length is checked, so callers must keep at + bytes inside the header.
    if (block.size() < kWaveFormatHeaderBytes)
        return 0;
    uint32_t value = 0;
    for (size_t index = 0; index < bytes; ++index)
        value |= static_cast<uint32_t>(block[at + index]) << (8 * index);
    return value;
}

} // namespace

uint16_t WaveChannels(const std::vector<uint8_t>& block)
{
    return static_cast<uint16_t>(ReadLe(block, 2, 2));
}

uint32_t WaveSampleRate(const std::vector<uint8_t>& block)
{
    return ReadLe(block, 4, 4);
}

uint16_t WaveBitsPerSample(const std::vector<uint8_t>& block)
{
    return static_cast<uint16_t>(ReadLe(block, 14, 2));
}

std::vector<uint8_t> AsPlainPcm(const std::vector<uint8_t>& block)
{
    if (block.size() < kWaveFormatHeaderBytes)
        return DefaultPcmFormat();
    std::vector<uint8_t> pcm(block.begin(), block.begin() + kWaveFormatHeaderBytes);
    PutLe16(pcm, 0, 1);
    // The copy ends with the header, so the extra size must be cleared to match.
    PutLe16(pcm, 16, 0);
    return pcm;
}
