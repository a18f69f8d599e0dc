// Picture objects in a composed frame: their style's picture nine-sliced over their
// area (edges unstretched), turned and recoloured with the object's colours; their
// formatted text with its faces, weights, colours and alignment inside the picture's
// margins; fades and opacity over the frame.
#include <cairo.h>

#include <gtest/gtest.h>

#include "document/richtext/RichTextToRtf.h"
#include "model/overlays/OverlayObjectA.h"
#include "playback/compose/OverlayRenderer.h"
#include "playback/compose/StylePicture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// The caller must supply width times height pixels, row by row; the count is not checked here.
OverlayPicture Picture(int width, int height, std::vector<uint32_t> pixels)
{
    OverlayPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels = std::move(pixels);
    return picture;
}

// A 20 x 20 style picture: white inside a black border 3 pixels wide, written as PNG.
wxString WriteBorderedPicture(const TempDir& dir)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    // White covers 14 x 14 pixels from (3, 3), which leaves 3 black pixels on every side: 3 + 14 +
    // 3 = 20.
    cairo_rectangle(cairo, 3, 3, 14, 14);
    cairo_fill(cairo);
    cairo_destroy(cairo);
    const std::string path = (dir / "styles" / "bordered.png").string();
    // The folder has to exist before cairo writes the PNG, since cairo does not create it.
    std::filesystem::create_directories(dir / "styles");
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one. On failure the surface is still released.
    EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    return wxString::FromUTF8(path);
}

// Compares blue, green and red one by one and ignores alpha. Every channel must be within the
// tolerance: a difference of 6 in each passes, a difference of 7 in one fails.
bool Near(uint32_t a, uint32_t b, int tolerance = 6)
{
    for (const int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

RgbFrame Draw(std::unique_ptr<OverlayObject> object, int64_t time, int width = 160, int height = 120)
{
    // The renderer is given the address of this vector, so the vector is declared first and
    // outlives it. The frame starts out black, so any pixel the object leaves alone reads as
    // kBlack.
    std::vector<std::unique_ptr<OverlayObject>> objects;
    objects.push_back(std::move(object));
    OverlayRenderer renderer;
    renderer.SetObjects(&objects);
    RgbFrame frame(width, height);
    frame.Fill(kBlack);
    renderer.Draw(time, frame);
    return frame;
}

} // namespace

TEST(CalloutDrawing, PicturesTurnAndRecolour)
{
    // 2 x 1: A B  ->  turned a quarter clockwise: A over B.
    const OverlayPicture wide = Picture(2, 1, {1, 2});
    struct Case {
        int orientation;
        int width, height;
        std::vector<uint32_t> pixels;
    };
    // Orientations 0 to 3 are that many clockwise quarter turns; 4 to 7 are the same turns
    // followed by a left-right mirroring. Orientation 5 therefore looks like 1 here: after the
    // turn the picture is one pixel wide, and mirroring changes nothing.
    const Case cases[] = {
        {0, 2, 1, {1, 2}}, {1, 1, 2, {1, 2}}, {2, 2, 1, {2, 1}}, {3, 1, 2, {2, 1}},
        {4, 2, 1, {2, 1}}, {5, 1, 2, {1, 2}}, {6, 2, 1, {1, 2}}, {7, 1, 2, {2, 1}},
    };
    for (const Case& test : cases) {
        const OverlayPicture turned = OrientPicture(wide, test.orientation);
        EXPECT_EQ(turned.width, test.width) << test.orientation;
        EXPECT_EQ(turned.height, test.height) << test.orientation;
        EXPECT_EQ(turned.pixels, test.pixels) << test.orientation;
    }
    // In a clockwise quarter turn the left margin moves to the top, the bottom to the left, the
    // top to the right and the right to the bottom, so {1, 2, 3, 4} becomes {2, 4, 1, 3}. The
    // mirroring below swaps only left and right.
    EXPECT_EQ(OrientMargins({1, 2, 3, 4}, 1), (SliceMargins{2, 4, 1, 3})) << "top, left, right, bottom";
    EXPECT_EQ(OrientMargins({1, 2, 3, 4}, 4), (SliceMargins{1, 3, 2, 4}));

    const OverlayPicture grey = Picture(3, 1, {kWhite, 0x80000000, 0xFF808080});
    // The brightness of a pixel sets the mix of the two colours. Grey 0x80 is 128 of 255, which
    // gives red 128 (0x80) and blue 127 (0x7F).
    const OverlayPicture recoloured = RecolourPicture(grey, 0xFFFF0000, 0xFF0000FF);
    EXPECT_EQ(recoloured.pixels[0], 0xFFFF0000u) << "white takes colour A";
    EXPECT_EQ(recoloured.pixels[1], 0x800000FFu) << "black takes colour B, keeping its alpha";
    EXPECT_TRUE(Near(recoloured.pixels[2], 0xFF80007F, 2)) << "grey lies between";
}

TEST(CalloutDrawing, StylePictureIsNineSlicedAndRecoloured)
{
    TempDir dir;
    auto object = std::make_unique<OverlayObjectA>();
    object->key = WriteBorderedPicture(dir);
    object->slice = {3, 3, 3, 3};
    object->recolour = true;
    object->colourA = 0xFFFF0000;
    object->colourB = 0xFF0000FF;
    object->coreEnd = 10;
    // The area covers x 20 to 119 and y 20 to 79. A border stretched with it would be 3 * 100 / 20
    // = 15 pixels wide and would still cover x = 24; kept at 3 pixels it ends at x = 22. Pixel
    // (118, 78) lies in the opposite corner of the border.
    object->placement = RectF{20, 20, 100, 60};
    const RgbFrame frame = Draw(std::move(object), 5);
    EXPECT_TRUE(Near(frame.Pixel(70, 50), 0xFFFF0000)) << "the stretched middle takes colour A";
    EXPECT_TRUE(Near(frame.Pixel(21, 50), 0xFF0000FF)) << "the border, 3 pixels wide, takes colour B";
    EXPECT_TRUE(Near(frame.Pixel(24, 50), 0xFFFF0000)) << "the border is not stretched with the area";
    EXPECT_TRUE(Near(frame.Pixel(118, 78), 0xFF0000FF));
    EXPECT_EQ(frame.Pixel(10, 10), kBlack) << "nothing outside the area";
}

TEST(CalloutDrawing, FormattedTextShowsItsWeightColourAndAlignment)
{
    const auto drawText = [](ParagraphAlign align, bool bold, uint32_t colour) {
        RichTextFormat format;
        format.sizeTwips = 400; // 20 points: 20 frame pixels
        format.bold = bold;
        format.autoColour = false;
        format.colour = colour;
        RichText text;
        text.paragraphs.push_back({align, {{wxT("WORD"), format}}});
        auto object = std::make_unique<OverlayObjectA>();
        object->richText = RichTextToRtf(text);
        object->coreEnd = 10;
        object->placement = RectF{0, 0, 300, 60};
        return Draw(std::move(object), 5, 300, 60);
    };
    // The columns and count of pixels of colour.
    struct Ink {
        // A first or last of -1 means that no pixel matched; count is then 0.
        int first = -1, last = -1, count = 0;
    };
    const auto inkOf = [](const RgbFrame& frame, uint32_t colour) {
        Ink ink;
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x)
                if (Near(frame.Pixel(x, y), colour, 60)) {
                    ink.first = ink.first < 0 ? x : std::min(ink.first, x);
                    ink.last = std::max(ink.last, x);
                    ++ink.count;
                }
        return ink;
    };
    // The text format takes its colour without alpha, while pixels read from the frame carry 0xFF
    // there, so the two constants differ in their top byte.
    const Ink left = inkOf(drawText(ParagraphAlign::Left, false, 0x00FF00), 0xFF00FF00);
    const Ink centred = inkOf(drawText(ParagraphAlign::Centre, false, 0x00FF00), 0xFF00FF00);
    const Ink right = inkOf(drawText(ParagraphAlign::Right, false, 0x00FF00), 0xFF00FF00);
    const Ink bold = inkOf(drawText(ParagraphAlign::Left, true, 0x00FF00), 0xFF00FF00);
    // Stops the test here if nothing was drawn, because the comparisons below would otherwise work
    // on columns of -1.
    ASSERT_GT(left.count, 50) << "the text shows in its own colour";
    EXPECT_LT(left.first, 10);
    // The area is 300 pixels wide, so centred text has its middle near column 150.
    EXPECT_NEAR((centred.first + centred.last) / 2, 150, 6);
    EXPECT_GT(right.last, 290);
    EXPECT_GT(bold.count, left.count * 5 / 4) << "bold strokes are heavier";
    EXPECT_GT(bold.last - bold.first, left.last - left.first) << "bold letters are wider";
}

TEST(CalloutDrawing, ObjectsFadeInBeforeTheirStartAndOutAfterTheirEnd)
{
    const auto drawAt = [](int64_t time, float opacity = 1.0f) {
        auto object = std::make_unique<OverlayObjectA>();
        object->coreStart = 100;
        object->coreEnd = 200;
        // The fades lie outside the core time: the fade-in runs from 100 - 100 = 0 to 100 and the
        // fade-out from 200 to 200 + 50 = 250. Times 50 and 225 are therefore their midpoints.
        object->leadIn = 100;
        object->tailLength = 50;
        object->opacity = opacity;
        object->key = wxT("/nowhere/missing.png"); // a picture that cannot be read: the text alone shows
        // White text: a block character fills most of the area.
        RichTextFormat white;
        white.sizeTwips = 600;
        white.autoColour = false;
        white.colour = 0xFFFFFF;
        RichText text;
        text.paragraphs.push_back({ParagraphAlign::Left, {{wxString::FromUTF8("█"), white}}});
        object->richText = RichTextToRtf(text);
        object->placement = RectF{0, 0, 40, 40};
        return Draw(std::move(object), time, 40, 40);
    };
    // White on black has equal channels, so the lowest byte alone tells the opacity: half gives
    // about 128, and 0.25 * 255 gives about 64.
    const auto brightest = [](const RgbFrame& frame) {
        int value = 0;
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x)
                value = std::max(value, static_cast<int>(frame.Pixel(x, y) & 0xFF));
        return value;
    };
    EXPECT_EQ(brightest(drawAt(-1)), 0) << "before the fade-in";
    EXPECT_NEAR(brightest(drawAt(50)), 128, 8) << "half way through the fade-in";
    EXPECT_EQ(brightest(drawAt(150)), 255);
    EXPECT_NEAR(brightest(drawAt(150, 0.25f)), 64, 8) << "at a quarter opacity";
    EXPECT_NEAR(brightest(drawAt(225)), 128, 8) << "half way through the fade-out";
    EXPECT_EQ(brightest(drawAt(250)), 0) << "after the fade-out";
}
