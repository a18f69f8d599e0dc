/*
 * Builds bitmap headers byte by byte and checks the sizes worked out from them: the format block,
 * the uncompressed image and the palette. Header supplies the bytes, and a test lengthens the
 * block where a palette should follow. ReadBitmapInfoHeader has to accept a block before the size
 * functions can use its result.
 */
#include "production/format/AviBitmapFormat.h"

#include <gtest/gtest.h>

#include "tests/support/RiffBytes.h"

using riffbytes::Append32;
using riffbytes::Bytes;

namespace {

// Writes 40 bytes whatever size says, so a test can make the size field disagree with the block's
// real length.
Bytes Header(uint32_t size, int32_t width, int32_t height, uint16_t bitCount, uint32_t coloursUsed)
{
    Bytes bytes;
    Append32(bytes, size);
    Append32(bytes, static_cast<uint32_t>(width));
    Append32(bytes, static_cast<uint32_t>(height));
    bytes.push_back(1);
    bytes.push_back(0);
    bytes.push_back(static_cast<uint8_t>(bitCount));
    bytes.push_back(static_cast<uint8_t>(bitCount >> 8));
    // Compression, image size and the two resolutions. With the image size left at 0, it has to be
    // computed from the dimensions.
    for (int i = 0; i < 4; ++i)
        Append32(bytes, 0);
    Append32(bytes, coloursUsed);
    Append32(bytes, 0);
    return bytes;
}

} // namespace

TEST(AviBitmapFormatTest, SizesFollowTheHeaderWithinTheBlockRead)
{
    struct Case {
        Bytes block;
        uint32_t formatBytes;
        uint32_t imageBytes;
        uint32_t paletteEntries;
    };
    Bytes palette8 = Header(40, 33, 10, 8, 0);
    palette8.resize(40 + 1024);
    Bytes palette3 = Header(40, 16, 16, 4, 3);
    palette3.resize(40 + 12);
    // Rows are rounded up to 4 bytes: 33 pixels of 24 bits take 99 bytes, stored as 100, and 7
    // pixels of 1 bit take 4.
    const Case cases[] = {
        {Header(40, 33, -10, 24, 0), 40, 100 * 10, 0},             // rows padded to 4 bytes, top-down
        {palette8, 40, 36 * 10, 256},                              // the full palette is implied
        {palette3, 52, 8 * 16, 3},                                 // three palette entries follow
        {Header(40, 16, 16, 4, 3), 40, 8 * 16, 3},                 // they claim 12 bytes the block lacks
        {Header(40, 7, 2, 1, 0), 40, 4 * 2, 2},
        {Header(40, 65536, 65536, 32, 0x40000000), 40, 0, 0x40000000}, // too large for 32 bits
    };
    for (const Case& c : cases) {
        const auto header = ReadBitmapInfoHeader(c.block);
        ASSERT_TRUE(header);
        EXPECT_EQ(FormatBlockSize(*header, c.block.size()), c.formatBytes);
        EXPECT_EQ(UncompressedImageSize(*header), c.imageBytes) << header->width;
        EXPECT_EQ(PaletteEntries(*header), c.paletteEntries);
    }
}

TEST(AviBitmapFormatTest, BlocksUnder40BytesAreRefused)
{
    Bytes block = Header(40, 1, 1, 24, 0);
    EXPECT_FALSE(ReadBitmapInfoHeader(Bytes(block.begin(), block.begin() + 39)));
    // All 40 bytes are present here, but the size field claims 36.
    EXPECT_FALSE(ReadBitmapInfoHeader(Header(36, 1, 1, 24, 0)));
}
