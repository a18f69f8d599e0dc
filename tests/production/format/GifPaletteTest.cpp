// The palette of an animated GIF follows the pixels: a picture's many pixels of few
// colours are kept close, whatever rare colours lie far from them.
#include <gtest/gtest.h>

#include <cmath>

#include "production/format/GifPalette.h"

namespace {

// Mean squared error per channel of mapping every counted pixel onto the palette.
double MappingError(const GifColourCounts& counts, const std::vector<GifColour>& palette)
{
    GifColourMapper mapper(palette);
    double squares = 0.0, pixels = 0.0;
    for (const auto& [rgb, count] : counts) {
        const GifColour& mapped = palette[mapper.Map(rgb)];
        const int dr = static_cast<int>((rgb >> 16) & 0xFF) - mapped.red;
        const int dg = static_cast<int>((rgb >> 8) & 0xFF) - mapped.green;
        const int db = static_cast<int>(rgb & 0xFF) - mapped.blue;
        squares += static_cast<double>(count) * (dr * dr + dg * dg + db * db);
        pixels += static_cast<double>(count);
    }
    return squares / (3.0 * pixels);
}

TEST(GifPalette, FollowsThePixelsNotTheRareColours)
{
    GifColourCounts counts;
    // A smooth two-way gradient fills the picture...
    for (uint32_t x = 0; x < 64; ++x)
        for (uint32_t y = 0; y < 64; ++y)
            counts[(x * 4) << 16 | (y * 4) << 8 | 0x40] += 250;
    // ...and a few hundred stray colours, a pixel each, are spread over the cube.
    for (uint32_t i = 0; i < 400; ++i)
        counts[(i * 2654435761u) & 0x00FFFFFF] += 1;
    const std::vector<GifColour> palette = BuildGifPalette(8, counts);
    ASSERT_EQ(palette.size(), 256u);
    EXPECT_EQ(palette.back(), kGifKeyColour);
    // 4096 colours of the gradient on about 235 entries: an even split of the gradient
    // gives a mean squared error of about 16; entries spent on stray colours raise it.
    EXPECT_LT(MappingError(counts, palette), 24.0);
}

} // namespace
