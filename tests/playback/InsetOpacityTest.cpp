// The second video's opacity in the composed frame: a see-through inset is the mix of
// its picture and the main picture under it, a keyed one too (its key colour still
// leaving the main picture), an inset at no opacity is not seen and one at full
// opacity covers what is under it; odd stored values count as full.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "playback/compose/OverlayCompositor.h"

namespace {

constexpr uint32_t kMain = 0xFF204080;
constexpr uint32_t kInset = 0xFFE0C020;
constexpr uint32_t kKey = 0xFF00FF00;

uint32_t Mix(uint32_t over, uint32_t under, double opacity)
{
    uint32_t mixed = 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        const double a = (over >> shift) & 0xFF, b = (under >> shift) & 0xFF;
        mixed |= static_cast<uint32_t>(std::lround(b + (a - b) * opacity)) << shift;
    }
    return mixed;
}

bool Near(uint32_t a, uint32_t b)
{
    for (const int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 3)
            return false;
    return true;
}

TEST(InsetOpacity, TheInsetIsLaidOverAtItsOpacity)
{
    struct Case {
        float opacity;
        bool keyed;
        uint32_t expected;
    } cases[] = {
        {0.5f, false, Mix(kInset, kMain, 0.5)},
        {0.25f, false, Mix(kInset, kMain, 0.25)},
        {0.3f, true, Mix(kInset, kMain, 0.3)},
        {0.0f, false, kMain},
        {1.0f, false, kInset},
        {std::numeric_limits<float>::quiet_NaN(), false, kInset},
        {-2.0f, false, kMain},
    };
    RgbFrame main(64, 48);
    main.Fill(kMain);
    // The inset's left half is the key colour, its right half its own colour.
    RgbFrame second(32, 24);
    second.Fill(kInset);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 16; ++x)
            second.Row(y)[x] = kKey;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.opacity << (c.keyed ? " keyed" : ""));
        const std::vector<ComposeLists::SecondVideoSpan> spans{{0, 100, PixelRect{16, 12, 32, 24}, c.opacity}};
        OverlayCompositor compositor;
        compositor.SetSizes(64, 48, 64, 48, 0);
        compositor.SetSecondVideoSpans(&spans);
        compositor.SetKeyColour(c.keyed ? 1 : 0, kKey);
        RgbFrame out;
        ASSERT_EQ(compositor.Compose(10, main, &second, out), S_OK);
        EXPECT_TRUE(Near(out.Pixel(40, 24), c.expected)) << std::hex << out.Pixel(40, 24) << " vs " << c.expected;
        EXPECT_EQ(out.Pixel(4, 4), kMain);
        if (c.keyed) {
            EXPECT_EQ(out.Pixel(20, 24), kMain); // the key colour is left out
        }
    }
}

// A framed inset has its frame drawn inside its rectangle, in white or its own
// colour; a fitted one keeps its picture's proportions, centred in the rectangle, the
// main picture showing beside it.
TEST(InsetOpacity, TheInsetIsFramedAndFittedAsItsSpanSays)
{
    constexpr uint32_t kFrameColour = 0xFF10E010;
    struct Case {
        int thickness;
        uint32_t colour;
        bool fitted;
    } cases[] = {{0, 0xFFFFFFFF, false}, {4, 0xFFFFFFFF, false}, {2, kFrameColour, true}};
    RgbFrame main(64, 48);
    main.Fill(kMain);
    RgbFrame second(32, 8); // four times as wide as high
    second.Fill(kInset);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.thickness << (c.fitted ? " fitted" : ""));
        ComposeLists::SecondVideoSpan span{0, 100, PixelRect{16, 8, 32, 32}, 1.0f};
        span.frameThickness = c.thickness;
        span.frameColour = c.colour;
        span.keepProportions = c.fitted;
        const std::vector<ComposeLists::SecondVideoSpan> spans{span};
        OverlayCompositor compositor;
        compositor.SetSizes(64, 48, 64, 48, 0);
        compositor.SetSecondVideoSpans(&spans);
        RgbFrame out;
        ASSERT_EQ(compositor.Compose(10, main, &second, out), S_OK);
        const uint32_t edge = c.thickness > 0 ? c.colour : kInset;
        // The frame's corners and edges, just inside the rectangle.
        EXPECT_EQ(out.Pixel(16, 8), c.thickness > 0 ? c.colour : c.fitted ? kMain : kInset);
        EXPECT_EQ(out.Pixel(47, 39), c.thickness > 0 ? c.colour : c.fitted ? kMain : kInset);
        EXPECT_EQ(out.Pixel(16, 24), edge);
        EXPECT_EQ(out.Pixel(16 + c.thickness, 24), kInset) << "inside the frame";
        EXPECT_EQ(out.Pixel(15, 24), kMain) << "outside the rectangle";
        // Fitted, the 32 x 8 picture fills the width and 8 of the 32 rows in the middle.
        EXPECT_TRUE(Near(out.Pixel(32, 14), c.fitted ? kMain : kInset)) << std::hex << out.Pixel(32, 14);
        EXPECT_TRUE(Near(out.Pixel(32, 24), kInset));
    }
}

} // namespace
