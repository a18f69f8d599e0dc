// Pictures of overlay objects kept in the project: read back pixel for pixel, and a
// damaged picture is left out rather than read wrongly.
#include <gtest/gtest.h>

#include <zlib.h>

#include "document/markup/MarkupDocument.h"
#include "document/sections/OverlayPictureFields.h"

namespace {

// Wraps what the callback writes in a keyframe element and parses the resulting text again, so the
// tests read from markup that has really passed through its text form.
MarkupDocument Stored(const std::function<void(MarkupDocument&)>& write)
{
    MarkupDocument document;
    document.BeginElement("keyframe");
    write(document);
    document.EndElement("keyframe");
    return MarkupDocument::FromText(document.Text());
}

// Compresses bytes with zlib. compressBound gives the worst-case size for the buffer, compress2
// then sets size to the length really used, and the buffer is cut to that.
std::vector<uint8_t> Packed(std::vector<uint8_t> bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> packed(size);
    EXPECT_EQ(compress2(packed.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), 1), Z_OK);
    packed.resize(size);
    return packed;
}

TEST(OverlayPictureFields, APictureWithTransparencyReadsBackPixelForPixel)
{
    OverlayPicture picture;
    picture.width = 3;
    picture.height = 2;
    // Includes values whose top byte is zero or partial above set colour bits, such as 0x000000FF.
    // They would change if the colour were scaled by the transparency or dropped with it.
    picture.pixels = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0x12345678, 0xFFFFFFFF, 0x00000000};
    const MarkupDocument stored = Stored([&](MarkupDocument& d) {
        d.WriteText("text", "before");
        WriteOverlayPictureFields(picture, d);
        d.WriteText("after", "after");
    });
    // The cursor carries the reading position from field to field, so the fields are read in the
    // order they were written.
    int cursor = 0;
    wxString text;
    ASSERT_TRUE(stored.ReadText("text", text, cursor));
    const std::unique_ptr<OverlayPicture> read = ReadOverlayPictureFields(stored, cursor);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->pixels, picture.pixels);
    EXPECT_TRUE(stored.ReadText("after", text, cursor)) << "reading goes on after the picture";
}

TEST(OverlayPictureFields, NoPictureOrADamagedOneIsLeftOut)
{
    struct Case {
        const char* what;
        int width, height;
        std::vector<uint8_t> block;
    };
    // Eight bytes make two pixels of four bytes, so this block is right only for a picture of two
    // pixels. Claiming 3 x 1 would need 12 bytes and 1 x 1 only 4. In the last case each side is
    // within the limit, so the size of the whole has to be refused.
    const std::vector<uint8_t> twoPixels(8, 0x7F);
    const Case cases[] = {
        {"fewer pixels than claimed", 3, 1, Packed(twoPixels)},
        {"more pixels than claimed", 1, 1, Packed(twoPixels)},
        {"not compressed", 2, 1, twoPixels},
        {"no width", 0, 1, Packed(twoPixels)},
        {"wider than any picture", kMaxOverlayPictureSide + 1, 1, Packed(twoPixels)},
        {"a negative height", 2, -1, Packed(twoPixels)},
        {"more than a block that small can hold", kMaxOverlayPictureSide, kMaxOverlayPictureSide, Packed(twoPixels)},
    };
    for (const Case& c : cases) {
        const MarkupDocument stored = Stored([&](MarkupDocument& d) {
            d.WriteValue("pictureWidth", MarkupValueType::Int32, c.width);
            d.WriteValue("pictureHeight", MarkupValueType::Int32, c.height);
            d.WriteBlock("picture", c.block);
        });
        int cursor = 0;
        EXPECT_EQ(ReadOverlayPictureFields(stored, cursor), nullptr) << c.what;
    }
    int cursor = 0;
    EXPECT_EQ(ReadOverlayPictureFields(Stored([](MarkupDocument& d) { d.WriteText("text", "slide"); }), cursor), nullptr);
    // The cursor must not move when there is no picture, or the fields that follow would be
    // missed.
    EXPECT_EQ(cursor, 0) << "a keyframe without a picture, as older projects have";
}

} // namespace
