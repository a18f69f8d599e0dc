/*
 * Builds and checks audio format blocks as raw bytes, with numbers stored low byte first whatever
 * the machine's own byte order.
 */
#include "document/WaveFormatBlocks.h"

namespace {

void Put16(std::vector<uint8_t>& block, size_t at, uint16_t value)
{
    block[at] = static_cast<uint8_t>(value);
    block[at + 1] = static_cast<uint8_t>(value >> 8);
}

void Put32(std::vector<uint8_t>& block, size_t at, uint32_t value)
{
    Put16(block, at, static_cast<uint16_t>(value));
    Put16(block, at + 2, static_cast<uint16_t>(value >> 16));
}

std::vector<uint8_t> Header(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t bytesPerSecond,
                            uint16_t blockAlign, uint16_t bits, uint16_t extraBytes)
{
    // Bytes not written stay zero; the extra ones are there for the caller to fill.
    std::vector<uint8_t> block(kWaveFormatHeaderBytes + extraBytes, 0);
    Put16(block, 0, tag);
    Put16(block, 2, channels);
    Put32(block, 4, rate);
    Put32(block, 8, bytesPerSecond);
    Put16(block, 12, blockAlign);
    Put16(block, 14, bits);
    Put16(block, 16, extraBytes);
    return block;
}

} // namespace

bool IsCompleteWaveFormat(const std::vector<uint8_t>& block)
{
    if (block.size() < kWaveFormatHeaderBytes)
        return false;
    // An extra count of 12, stored as the bytes 12 and 0, makes a block complete only with 12
    // bytes past the header. Longer blocks pass too.
    const size_t extraBytes = block[16] | block[17] << 8;
    return kWaveFormatHeaderBytes + extraBytes <= block.size();
}

std::vector<uint8_t> DefaultPcmFormat()
{
    // One channel of 16 bits takes 2 bytes per sample, and 22050 samples a second times 2 gives
    // 44100 bytes.
    return Header(1, 1, 22050, 44100, 2, 16, 0);
}

std::vector<uint8_t> DefaultCompressedFormat()
{
    std::vector<uint8_t> block = Header(0x0700, 1, 44100, 16000, 1, 0, 12);
    Put16(block, 18, 99);
    Put32(block, 20, 4);
    Put16(block, 24, 417);
    Put16(block, 26, 1);
    return block;
}
