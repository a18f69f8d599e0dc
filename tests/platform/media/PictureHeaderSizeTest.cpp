/*
 * Feeds ParsePictureHeaderSize hand-built file beginnings, without an image file or decoder, and
 * checks that it gives the claimed width and height or, for damaged or foreign bytes, no value.
 */
#include "platform/media/probe/PictureHeaderSize.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::optional<PictureSize> SizeOf(const std::string& bytes)
{
    return ParsePictureHeaderSize({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

// The explicit length keeps the zero bytes, at which a plain C string would end.
const std::string PngStart("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR", 16);
const std::string JpegApp0("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8);

} // namespace

TEST(PictureHeaderSize, ReadsTheSizeEachFormatClaims)
{
    struct Case {
        const char* label;
        std::string bytes;
        uint32_t width;
        uint32_t height;
    };
    // The formats differ in byte and field order: PNG is big-endian with the width first, JPEG
    // puts the height first (4E 20 = 20000, then 9C 40 = 40000), BMP and GIF are little-endian (10
    // 27 = 10000). A top-down BMP stores a negative height; 0x80000000 has no positive signed
    // 32-bit counterpart, so the size has to be unsigned to hold 2147483648.
    const Case cases[] = {
        {"png", PngStart + std::string("\x00\x01\x00\x00\x00\x00\x4E\x20", 8), 65536, 20000},
        {"jpeg after an application segment and fill bytes",
         JpegApp0 + std::string("\xFF\xFF\xC2\x00\x11\x08\x4E\x20\x9C\x40", 10), 40000, 20000},
        {"bmp, rows top-down", std::string("BM", 2) + std::string(12, '\0') + std::string("\x28\x00\x00\x00", 4) +
                                   std::string("\x10\x27\x00\x00\x00\x00\x00\x80", 8), 10000, 2147483648u},
        {"bmp, oldest header", std::string("BM", 2) + std::string(12, '\0') + std::string("\x0C\x00\x00\x00", 4) +
                                   std::string("\x20\x4E\x30\x75\x00\x00\x00\x00", 8), 20000, 30000},
        {"gif", std::string("GIF89a\x60\xEA\x10\x27", 10), 60000, 10000},
    };
    for (const Case& c : cases) {
        const auto size = SizeOf(c.bytes);
        ASSERT_TRUE(size) << c.label;
        EXPECT_EQ(size->width, c.width) << c.label;
        EXPECT_EQ(size->height, c.height) << c.label;
    }
}

TEST(PictureHeaderSize, DamagedOrForeignHeadersGiveNothing)
{
    // The inputs break off or go wrong at different points of a header, so a parser that trusts a
    // length or skips a check would return a size here.
    const std::string cases[] = {
        "",
        "plain text, no picture",
        PngStart.substr(0, 20),                                              // cut inside the header chunk
        std::string("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIEND", 16) + std::string(8, '\x01'), // no header chunk first
        JpegApp0 + std::string("\xFF\xC0\x00\x11\x08", 5),                   // frame header cut short
        JpegApp0 + std::string("\xFF\xDA\x00\x02", 4) + std::string(16, '\x01'), // data before any frame
        std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6) + std::string(8, '\0'),   // a segment longer than the file
        std::string("\xFF\xD8\x00\x00", 4) + std::string(12, '\0'),          // no marker where one must be
        std::string("BM", 2) + std::string(30, '\0'),                        // no known information header
        "GIF89a\x01",
    };
    for (const std::string& bytes : cases)
        EXPECT_FALSE(SizeOf(bytes)) << testing::PrintToString(bytes);
}
