/*
 * Reads the fixed part of a bitmap format block into a struct and derives sizes from it: how much
 * of the block to pass on, the bytes of one picture and the palette length. The fields come from a
 * file, so the calculations work in 64 bits and limit the result where needed.
 */
#include "production/format/AviBitmapFormat.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/ByteOrder.h"

std::optional<BitmapInfoHeader> ReadBitmapInfoHeader(std::span<const uint8_t> block)
{
    // Checked first, because the fixed offsets below reach up to byte 35 of the block.
    if (block.size() < BitmapInfoHeader::kBytes)
        return std::nullopt;
    BitmapInfoHeader header;
    header.size = GetLe32(&block[0]);
    header.width = static_cast<int32_t>(GetLe32(&block[4]));
    header.height = static_cast<int32_t>(GetLe32(&block[8]));
    header.bitCount = GetLe16(&block[14]);
    header.compression = GetLe32(&block[16]);
    header.sizeImage = GetLe32(&block[20]);
    header.coloursUsed = GetLe32(&block[32]);
    if (header.size < BitmapInfoHeader::kBytes)
        return std::nullopt;
    return header;
}

uint32_t FormatBlockSize(const BitmapInfoHeader& header, size_t blockBytes)
{
    // 40 bytes and 256 colours claim 40 + 1024 = 1064. In 32 bits a huge colour count could wrap
    // to a small value.
    const uint64_t claimed = static_cast<uint64_t>(header.size) + 4ull * header.coloursUsed;
    return static_cast<uint32_t>(std::min<uint64_t>(claimed, blockBytes));
}

uint32_t UncompressedImageSize(const BitmapInfoHeader& header)
{
    // 101 pixels of 24 bits are 2424 bits, rounded up to 76 words or 304 bytes. Widening before
    // abs matters, as the lowest 32-bit value has no positive counterpart.
    const uint64_t rowBytes = (static_cast<uint64_t>(header.bitCount) * static_cast<uint64_t>(std::abs(
                                   static_cast<int64_t>(header.width))) + 31) / 32 * 4;
    const uint64_t bytes = rowBytes * static_cast<uint64_t>(std::abs(static_cast<int64_t>(header.height)));
    return bytes > UINT32_MAX ? 0 : static_cast<uint32_t>(bytes);
}

uint32_t PaletteEntries(const BitmapInfoHeader& header)
{
    if (header.coloursUsed != 0)
        return header.coloursUsed;
    return header.bitCount >= 1 && header.bitCount <= 8 ? 1u << header.bitCount : 0;
}
