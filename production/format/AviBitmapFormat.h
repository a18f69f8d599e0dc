#pragma once
// The video format block of an AVI stream (a BITMAPINFOHEADER, 40 bytes, little-endian,
// then the palette) as the re-compression reads it from a source file.
#include <cstdint>
#include <optional>
#include <span>

struct BitmapInfoHeader {
    static constexpr uint32_t kBytes = 40;

    uint32_t size = kBytes;
    int32_t width = 0;
    int32_t height = 0; // negative: rows top-down
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    uint32_t coloursUsed = 0;
};

// The header at the start of the block; empty when the block is shorter than 40 bytes
// or its own size field says less.
std::optional<BitmapInfoHeader> ReadBitmapInfoHeader(std::span<const uint8_t> block);
// The bytes of the format to hand on: biSize + 4 × biClrUsed, never more than the block
// read holds.
uint32_t FormatBlockSize(const BitmapInfoHeader& header, size_t blockBytes);
// The bytes of one uncompressed picture: rows of bitCount × width bits rounded up to
// whole 32-bit words, times the rows. 0 when that does not fit 32 bits.
uint32_t UncompressedImageSize(const BitmapInfoHeader& header);
// The palette entries that follow the header: biClrUsed, or for 1 to 8 bits per pixel
// and biClrUsed 0 the full palette (2, 4, 16, 256); none above 8 bits.
uint32_t PaletteEntries(const BitmapInfoHeader& header);
