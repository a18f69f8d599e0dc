#pragma once
// The audio formats a packaged player output (type 8) offers: PCM choices by list
// row, and compressed choices from a table of channel count, bit rate and sample
// rate, written as the 30-byte compressed format block.
#include <cstdint>
#include <vector>

struct CompressedAudioChoice {
    uint16_t channels;
    uint32_t bitRate; // bits per second
    uint32_t sampleRate;
};

inline constexpr int kCompressedAudioChoiceCount = 15;

// Row index of the compressed choices; an index outside the table gives row 0.
CompressedAudioChoice GetCompressedAudioChoice(int index);
// The 30-byte block of choice: tag 0x0700, bytes per second = bit rate / 8, block
// align 1, 12 extra bytes with the frame length in bytes at offset 24.
std::vector<uint8_t> MakeCompressedAudioFormat(const CompressedAudioChoice& choice);
// The PCM choices of the first list: mono for rows 0-5, stereo for 6-11; row % 6
// gives 11025 Hz 8/16 bit, 22050 Hz 8/16 bit, 44100 Hz 8/16 bit.
std::vector<uint8_t> MakePcmFormatFromFirstList(int row);
// The 16-bit PCM choices of the second list: mono for rows 0-11, stereo after;
// (row % 12) / 4 gives 11025, 22050 or 44100 Hz.
std::vector<uint8_t> MakePcmFormatFromSecondList(int row);
// An 18-byte PCM format with block align and bytes per second filled in.
std::vector<uint8_t> MakePcmFormat(uint16_t channels, uint32_t sampleRate, uint16_t bits);

// Fields of an audio format block's header (0 when the block is too short).
uint16_t WaveChannels(const std::vector<uint8_t>& block);
uint32_t WaveSampleRate(const std::vector<uint8_t>& block);
uint16_t WaveBitsPerSample(const std::vector<uint8_t>& block);
// block as plain PCM: format tag 1 and no extra bytes, the other fields kept (a
// block too short to hold a header becomes the default PCM format).
std::vector<uint8_t> AsPlainPcm(const std::vector<uint8_t>& block);
