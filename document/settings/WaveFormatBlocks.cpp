/*
 * Builds and checks audio format blocks byte by byte, so the layout depends on neither struct
 * packing nor the machine's byte order.
 */
#include "document/settings/WaveFormatBlocks.h"

void PutLe16(std::vector<uint8_t>& block, size_t at, uint16_t value)
{
    // The low byte goes first: 44100 (0xAC44) is stored as 44 AC.
    block[at] = static_cast<uint8_t>(value);
    block[at + 1] = static_cast<uint8_t>(value >> 8);
}

void PutLe32(std::vector<uint8_t>& block, size_t at, uint32_t value)
{
    PutLe16(block, at, static_cast<uint16_t>(value));
    PutLe16(block, at + 2, static_cast<uint16_t>(value >> 16));
}

std::vector<uint8_t> MakeWaveFormat(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t bytesPerSecond,
                                    uint16_t blockAlign, uint16_t bits, uint16_t extraBytes)
{
    // Zero-filled, so extra bytes a caller leaves unset read as 0.
    std::vector<uint8_t> block(kWaveFormatHeaderBytes + extraBytes, 0);
    PutLe16(block, 0, tag);
    PutLe16(block, 2, channels);
    PutLe32(block, 4, rate);
    PutLe32(block, 8, bytesPerSecond);
    PutLe16(block, 12, blockAlign);
    PutLe16(block, 14, bits);
    PutLe16(block, 16, extraBytes);
    return block;
}

bool IsCompleteWaveFormat(const std::vector<uint8_t>& block)
{
    // Must come first, because the count is read from bytes 16 and 17.
    if (block.size() < kWaveFormatHeaderBytes)
        return false;
    // A count of 12 asks for 30 bytes in all; longer blocks pass too.
    const size_t extraBytes = block[16] | block[17] << 8;
    return kWaveFormatHeaderBytes + extraBytes <= block.size();
}

std::vector<uint8_t> DefaultPcmFormat()
{
    // 22050 samples of 2 bytes make 44100 bytes per second.
    return MakeWaveFormat(1, 1, 22050, 44100, 2, 16, 0);
}

std::vector<uint8_t> DefaultCompressedFormat()
{
    std::vector<uint8_t> block = MakeWaveFormat(0x0700, 1, 44100, 16000, 1, 0, 12);
    // The extra bytes start at 18; the four values fill 18 to 27, leaving 28 and 29 zero.
    PutLe16(block, 18, 99);
    PutLe32(block, 20, 4);
    PutLe16(block, 24, 417);
    PutLe16(block, 26, 1);
    return block;
}
