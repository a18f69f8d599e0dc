/*
 * Checks a ripple effect on an RGB picture: Start takes the picture, Stroke disturbs it, Step
 * advances the waves and Frame gives the current image. Before a stroke the frame equals the
 * picture, and stepping must in time bring IsAnimating back to false.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/RippleEffect.h"

namespace {

// A picture of vertical stripes, so that any refraction shows in the frame.
std::vector<std::uint8_t> Stripes(int width, int height)
{
    // Three bytes per pixel; at the 32 columns used below the last stripe is 31 * 8 = 248, which
    // still fits a byte.
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[static_cast<size_t>((y * width + x) * 3 + c)] = static_cast<std::uint8_t>(x * 8);
    return rgb;
}

} // namespace

TEST(RippleEffectTest, RefusesEmptyOrMismatchedPictures)
{
    RippleEffect effect;
    EXPECT_FALSE(effect.Start(0, 10, {}));
    // A 4 by 4 picture needs 48 bytes.
    EXPECT_FALSE(effect.Start(4, 4, std::vector<std::uint8_t>(10)));
    EXPECT_TRUE(effect.Start(4, 4, Stripes(4, 4)));
}

TEST(RippleEffectTest, AStrokeRipplesThePictureUntilTheWavesFade)
{
    RippleEffect effect;
    const std::vector<std::uint8_t> picture = Stripes(32, 32);
    ASSERT_TRUE(effect.Start(32, 32, picture, 16, 0.9));
    EXPECT_FALSE(effect.IsAnimating());
    EXPECT_EQ(effect.Frame(), picture);

    effect.Stroke(15, 15, 16, 16);
    EXPECT_TRUE(effect.IsAnimating());
    for (int i = 0; i < 3; ++i)
        effect.Step();
    EXPECT_NE(effect.Frame(), picture);

    int steps = 0;
    while (effect.IsAnimating() && steps < 5000) {
        effect.Step();
        ++steps;
    }
    EXPECT_FALSE(effect.IsAnimating());
    EXPECT_LT(steps, 5000);
}
