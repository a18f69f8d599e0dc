#pragma once
// Audio formats kept as byte blocks in the 18-byte little-endian layout (format tag,
// channels, samples per second, average bytes per second, block align, bits per
// sample, extra-byte count) followed by their extra bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr size_t kWaveFormatHeaderBytes = 18;

// True when block holds a whole header and every extra byte its count claims.
bool IsCompleteWaveFormat(const std::vector<uint8_t>& block);
// 16-bit mono PCM at 22050 Hz.
std::vector<uint8_t> DefaultPcmFormat();
// The 30-byte compressed format (tag 0x0700, mono, 44100 Hz, 16000 bytes per second).
std::vector<uint8_t> DefaultCompressedFormat();

// A header with extraBytes zero bytes after it.
std::vector<uint8_t> MakeWaveFormat(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t bytesPerSecond,
                                    uint16_t blockAlign, uint16_t bits, uint16_t extraBytes);
// Little-endian values at byte offset at of block (which must be long enough).
void PutLe16(std::vector<uint8_t>& block, size_t at, uint16_t value);
void PutLe32(std::vector<uint8_t>& block, size_t at, uint32_t value);
