/*
 * Stores a picture as its width, its height and a block of zlib-packed pixel bytes, and rebuilds
 * it from them. The writer adds all three values or none. The reader returns null unless they are
 * all present and agree with each other, checking the sizes before it reserves memory for the
 * pixels.
 */
#include "document/sections/OverlayPictureFields.h"

#include <zlib.h>

#include "document/markup/MarkupDocument.h"

namespace {

const wxString WidthValue = wxT("pictureWidth");
const wxString HeightValue = wxT("pictureHeight");
const wxString PixelsBlock = wxT("picture");

// Pixels as little-endian bytes, so the stored form is the same on every machine.
std::vector<uint8_t> PixelBytes(const OverlayPicture& picture)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(picture.pixels.size() * 4);
    // Lowest byte first: the pixel 0x11223344 becomes 44 33 22 11.
    for (uint32_t pixel : picture.pixels)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(pixel >> shift));
    return bytes;
}

} // namespace

void WriteOverlayPictureFields(const OverlayPicture& picture, MarkupDocument& document)
{
    if (!picture.IsValid())
        return;
    const std::vector<uint8_t> bytes = PixelBytes(picture);
    // Holds the room available going into compress2 and the bytes really used coming out, hence
    // the resize afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> packed(packedSize);
    // Packing comes before the first write, so a failure leaves no width or height without pixels.
    if (compress2(packed.data(), &packedSize, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_SPEED) != Z_OK)
        return;
    packed.resize(packedSize);
    document.WriteValue(WidthValue, MarkupValueType::Int32, picture.width);
    document.WriteValue(HeightValue, MarkupValueType::Int32, picture.height);
    document.WriteBlock(PixelsBlock, packed);
}

std::unique_ptr<OverlayPicture> ReadOverlayPictureFields(const MarkupDocument& element, int& cursor)
{
    int32_t width = 0, height = 0;
    std::vector<uint8_t> packed;
    // The caller's cursor moves only once all three values are found, so a missing picture costs
    // it nothing.
    int probe = cursor;
    if (!element.ReadValue(WidthValue, width, probe, MarkupValueType::Int32) ||
        !element.ReadValue(HeightValue, height, probe, MarkupValueType::Int32) ||
        !element.ReadBlock(PixelsBlock, packed, probe))
        return nullptr;
    cursor = probe;
    if (width <= 0 || height <= 0 || width > kMaxOverlayPictureSide || height > kMaxOverlayPictureSide)
        return nullptr;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Deflate packs at most about a thousand bytes into one: a claim beyond that is
    // refused before any memory is set aside for it.
    constexpr size_t kMostPackedRatio = 1032;
    // A 100 by 100 picture needs 40000 bytes, so at least 39 packed bytes must be there (39 * 1032
    // = 40248). An empty block is refused too.
    if (count * 4 > packed.size() * kMostPackedRatio)
        return nullptr;
    std::vector<uint8_t> bytes(count * 4);
    uLongf unpacked = static_cast<uLongf>(bytes.size());
    // Data too long for the buffer makes uncompress fail; data that ends early shows in the size.
    if (uncompress(bytes.data(), &unpacked, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        unpacked != bytes.size())
        return nullptr;
    auto picture = std::make_unique<OverlayPicture>();
    picture->width = width;
    picture->height = height;
    picture->pixels.resize(count);
    for (size_t index = 0; index < count; ++index) {
        const uint8_t* p = &bytes[index * 4];
        // Undoes PixelBytes. The bytes are widened first so that the shift by 24 is done unsigned.
        picture->pixels[index] = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
    }
    return picture;
}
