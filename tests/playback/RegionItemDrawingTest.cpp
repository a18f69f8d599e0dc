// Region items in a composed frame: the rectangle filled with the background colour at
// its place mapped onto the output, the picture stretched over it, the text in the
// item's text colour on top, and nothing outside the rectangle.
#include <gtest/gtest.h>

#include "playback/compose/OverlayRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;

int CountNear(const RgbFrame& frame, int left, int top, int right, int bottom, uint32_t argb)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint32_t pixel = frame.Pixel(x, y);
            bool near = true;
            for (const int shift : {0, 8, 16})
                near = near && std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((argb >> shift) & 0xFF)) < 40;
            count += near;
        }
    return count;
}

TEST(RegionItemDrawing, ColourTextAndPictureAtTheMappedRectangle)
{
    TempDir dir;
    std::vector<RegionItem> items(2);
    RegionItem& text = items[0];
    text.frameWidth = 320;
    text.frameHeight = 240;
    text.left = 20, text.top = 20, text.width = 120, text.height = 100;
    text.backColour = 0x0000FF; // red
    text.textColour = 0x00FF00; // green
    text.richText = "{\\rtf1\\ansi\\fs48 WWWW\\par WWWW}";
    RegionItem& picture = items[1];
    picture = text;
    picture.left = 180;
    picture.richText.clear();
    ASSERT_EQ(testmedia::WritePicture(dir / "blue.png", 10, 10, 0xFF0000FF), "");
    picture.picturePath = wxString::FromUTF8((dir / "blue.png").string());

    OverlayRenderer renderer;
    renderer.SetRegionItems(&items);
    // The project frame is 320 x 240, the output 160 x 120: everything at half size.
    renderer.SetTransform(FrameTransform{0.5, 0.0, 0.5, 0.0});
    RgbFrame frame(160, 120);
    frame.Fill(kBlack);
    renderer.Draw(0, frame);

    // The text item covers (10, 10) to (70, 60): red behind green text.
    EXPECT_GT(CountNear(frame, 10, 10, 70, 60, 0xFFFF0000), 60 * 50 / 3);
    EXPECT_GT(CountNear(frame, 10, 10, 70, 60, 0xFF00FF00), 30);
    // The picture item covers (90, 10) to (150, 60) with its blue picture.
    for (const auto& [x, y] : {std::pair{90, 10}, {120, 35}, {149, 59}})
        EXPECT_EQ(frame.Pixel(x, y), 0xFF0000FFu) << x << "," << y;
    // Nothing outside the rectangles.
    for (const auto& [x, y] : {std::pair{9, 35}, {71, 35}, {40, 9}, {40, 61}, {89, 35}, {151, 35}, {120, 62}})
        EXPECT_EQ(frame.Pixel(x, y), kBlack) << x << "," << y;
}

} // namespace
