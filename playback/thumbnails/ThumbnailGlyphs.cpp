/*
 * Paints two fixed 96 × 72 pictures in memory, without reading a file. Both makers fill a frame
 * with white and then draw over it, mostly through FillRect, which writes straight into the
 * frame's rows. Nothing here clips, so the sizes and offsets chosen in each maker must stay inside
 * the frame.
 */
#include "playback/thumbnails/ThumbnailGlyphs.h"

#include <algorithm>
#include <cmath>

namespace thumbnail {
namespace {
constexpr uint32_t kWhite = 0xFFFFFFFF;

void FillRect(RgbFrame& picture, int x, int y, int width, int height, uint32_t colour)
{
    for (int row = y; row < y + height; ++row)
        std::fill_n(picture.Row(row) + x, width, colour);
}
} // namespace

RgbFrame AudioGlyph(uint32_t colour)
{
    RgbFrame picture(kGlyphWidth, kGlyphHeight);
    picture.Fill(kWhite);
    // Alpha is forced to opaque, so a plain 0x3A6EA5 becomes 0xFF3A6EA5.
    const uint32_t ink = 0xFF000000 | (colour & 0x00FFFFFF);
    const int middle = kGlyphHeight / 2, barWidth = 4, gap = 2;
    // Bars whose heights follow a decaying wave, centred on the middle line.
    for (int bar = 0, x = 12; x + barWidth <= kGlyphWidth - 12; ++bar, x += barWidth + gap) {
        const double wave = std::abs(std::sin(bar * 0.7)) * (0.35 + 0.65 * std::abs(std::cos(bar * 0.23)));
        // wave lies between 0 and 1 and middle is 36, so half runs from 2 to 26. Bar 0 has a sine
        // of 0 and still shows, 4 rows tall.
        const int half = std::max(2, static_cast<int>(wave * (middle - 10)));
        FillRect(picture, x, middle - half, barWidth, 2 * half, ink);
    }
    return picture;
}

RgbFrame FileGlyph()
{
    RgbFrame picture(kGlyphWidth, kGlyphHeight);
    picture.Fill(kWhite);
    const int width = 44, height = 56, left = (kGlyphWidth - width) / 2, top = (kGlyphHeight - height) / 2;
    const int fold = 12;
    FillRect(picture, left, top, width, height, 0xFF9A9A9A);
    FillRect(picture, left + 2, top + 2, width - 4, height - 4, 0xFFF0F0F0);
    // The folded corner: the top-right triangle cut away and its crease drawn.
    for (int row = 0; row < fold; ++row) {
        // Row 0 clears 12 pixels and row 11 just one. The crease pixel is the first of those
        // cleared, so it must be written afterwards.
        std::fill_n(picture.Row(top + row) + left + width - fold + row, fold - row, kWhite);
        picture.Row(top + row)[left + width - fold + row] = 0xFF9A9A9A;
    }
    return picture;
}

} // namespace thumbnail
