/*
 * Recognises a picture by its leading bytes and reads the two sides from where that format keeps
 * them. The format parsers run only once the signature has matched, so they check lengths and
 * structure but not the signature again. The byte readers check no bounds: each parser first makes
 * sure that the bytes are there. A side stored as zero is returned as zero.
 */
#include "platform/media/probe/PictureHeaderSize.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::span<const uint8_t>;

// The bytes from at to at + count must exist, and count may be at most 4, or the first ones are
// shifted out. 02 80 gives 0x0280, which is 640.
uint32_t BigEndian(Bytes bytes, size_t at, size_t count)
{
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

uint32_t LittleEndian(Bytes bytes, size_t at, size_t count)
{
    uint32_t value = 0;
    // The test decrements before the body uses i, so the unsigned index stops cleanly after 0.
    // Here 80 02 gives 640.
    for (size_t i = count; i-- > 0;)
        value = value << 8 | bytes[at + i];
    return value;
}

bool StartsWith(Bytes bytes, std::string_view magic)
{
    // Where char is signed, 0x89 would be -119 and never equal the byte 137, hence the cast.
    return bytes.size() >= magic.size() &&
           std::equal(magic.begin(), magic.end(), bytes.begin(),
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

std::optional<PictureSize> Png(Bytes bytes)
{
    // The signature, then the first chunk, which must be the header chunk.
    if (bytes.size() < 24 || !StartsWith(bytes.subspan(12), "IHDR"))
        return std::nullopt;
    return PictureSize{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

std::optional<PictureSize> Jpeg(Bytes bytes)
{
    // Segments from the start-of-image marker on, to the first start-of-frame.
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF)
            return std::nullopt;
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // markers without a length
            at += 2;
            continue;
        }
        const size_t length = BigEndian(bytes, at + 2, 2);
        if (length < 2)
            return std::nullopt;
        // C4, C8 and CC lie inside the range but are no frame headers, so they hold no sides.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Seven bytes are the length (2), the precision (1), the height (2) and the width (2),
            // in that order.
            if (length < 7 || at + 9 > bytes.size())
                return std::nullopt;
            return PictureSize{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        if (marker == 0xD9 || marker == 0xDA) // end of image, or data before any frame header
            return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureSize> Bmp(Bytes bytes)
{
    if (bytes.size() < 26)
        return std::nullopt;
    const uint32_t infoSize = LittleEndian(bytes, 14, 4);
    if (infoSize == 12) // the oldest header: unsigned 16-bit sides
        return PictureSize{LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2)};
    if (infoSize < 40)
        return std::nullopt;
    // A negative height stores the rows top-down; the size is its magnitude.
    const auto width = static_cast<int32_t>(LittleEndian(bytes, 18, 4));
    const auto height = static_cast<int32_t>(LittleEndian(bytes, 22, 4));
    const auto magnitude = [](int32_t side) {
        // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32
        // bits.
        return side < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(side)) : static_cast<uint32_t>(side);
    };
    return PictureSize{magnitude(width), magnitude(height)};
}

std::optional<PictureSize> Gif(Bytes bytes)
{
    if (bytes.size() < 10)
        return std::nullopt;
    return PictureSize{LittleEndian(bytes, 6, 2), LittleEndian(bytes, 8, 2)};
}

} // namespace

std::optional<PictureSize> ParsePictureHeaderSize(std::span<const uint8_t> bytes)
{
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n"))
        return Png(bytes);
    if (StartsWith(bytes, "\xFF\xD8"))
        return Jpeg(bytes);
    if (StartsWith(bytes, "BM"))
        return Bmp(bytes);
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a"))
        return Gif(bytes);
    return std::nullopt;
}

std::optional<PictureSize> ReadPictureHeaderSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes(kPictureHeaderBytes);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer fails the read but still delivers its bytes; gcount keeps the
    // zero filling out of the parse.
    bytes.resize(static_cast<size_t>(file.gcount()));
    return ParsePictureHeaderSize(bytes);
}
