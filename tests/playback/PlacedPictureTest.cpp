// The production's picture drawn over a frame: where its placement puts it, at its
// size and opacity, with its keyed colour showing the frame and nothing else touched.
#include "playback/compose/PlacedPicture.h"

#include <gtest/gtest.h>

#include "playback/compose/RgbComposeTarget.h"
#include "tests/support/media/TestClip.h"

namespace {

constexpr uint32_t kPlacedGrey = 0xFF808080, kPlacedRed = 0xFFFF0000, kPlacedGreen = 0xFF00FF00;

// A 4 × 4 red picture whose top-left pixel is green.
OverlayPicture RedPictureWithGreenCorner()
{
    OverlayPicture picture;
    picture.width = picture.height = 4;
    picture.pixels.assign(16, kPlacedRed);
    picture.pixels[0] = kPlacedGreen;
    return picture;
}

RgbFrame DrawnOverGrey(const PicturePlacement& placement)
{
    RgbFrame frame(40, 30);
    frame.Fill(kPlacedGrey);
    RgbComposeTarget target(frame, true);
    PlacedPicture(RedPictureWithGreenCorner(), placement).Draw(target);
    return frame;
}

} // namespace

TEST(PlacedPicture, DrawnWhereItsPlacementSaysAndNowhereElse)
{
    PicturePlacement placement;
    placement.anchor = PicturePlacement::TopLeft;
    placement.marginX = 2;
    placement.marginY = 3;
    const RgbFrame frame = DrawnOverGrey(placement);
    EXPECT_TRUE(testmedia::ColourNear(frame.Pixel(2, 3), kPlacedGreen, 2));
    EXPECT_TRUE(testmedia::ColourNear(frame.Pixel(5, 6), kPlacedRed, 2));
    int changed = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            changed += frame.Pixel(x, y) != kPlacedGrey ? 1 : 0;
    EXPECT_EQ(changed, 16) << "only the picture's own pixels change";
}

// At twice its size in the bottom-right corner, half opaque, its green left out.
TEST(PlacedPicture, SizeOpacityAndKeyedColour)
{
    PicturePlacement placement;
    placement.anchor = PicturePlacement::BottomRight;
    placement.marginX = placement.marginY = 0;
    placement.scalePercent = 200;
    placement.opacityPercent = 50;
    placement.keyOn = true;
    placement.keyColour = 0x00FF00;
    const RgbFrame frame = DrawnOverGrey(placement);
    // The picture covers x 32..39, y 22..29; its green corner is 32..33, 22..23.
    EXPECT_TRUE(testmedia::ColourNear(frame.Pixel(37, 27), 0xFFBF4040, 3)) << std::hex << frame.Pixel(37, 27);
    EXPECT_EQ(frame.Pixel(32, 22), kPlacedGrey) << "the keyed colour shows the frame";
    EXPECT_EQ(frame.Pixel(31, 27), kPlacedGrey);
    EXPECT_EQ(frame.Pixel(37, 21), kPlacedGrey);
}
