/*
 * Resamples, recolours, turns and pastes 32-bit frames, with no state kept between calls. Scaled
 * does the resampling for DrawScaled and ShrunkToFit, while Draw does the clipped copying for
 * DrawScaled and CentredOnBlack. Tint and the two drawing functions change the frame they are
 * given; the others return a new one. To letterbox a picture, shrink it first and then centre it,
 * because CentredOnBlack crops what does not fit.
 */
#include "playback/thumbnails/ThumbnailPicture.h"

#include <algorithm>

#include "platform/base/FitWithin.h"

namespace thumbnail {

RgbFrame Scaled(const RgbFrame& picture, int width, int height)
{
    RgbFrame out;
    if (picture.Empty() || width < 1 || height < 1)
        return out;
    out.Allocate(width, height);
    for (int y = 0; y < height; ++y) {
        // Each output row averages the source rows from top up to, but not including, bottom.
        // Shrinking 10 rows to 4, row 1 covers source rows 2 to 4 (10 / 4 and 20 / 4). The
        // products are 64-bit so that large sizes cannot overflow.
        const int top = static_cast<int>(static_cast<int64_t>(y) * picture.Height() / height);
        // When enlarging, the span can come out empty, so at least one source row is taken: from 2
        // rows to 4, row 0 would otherwise end at 2 / 4 = 0 and the average would divide by zero.
        const int bottom = std::max(top + 1, static_cast<int>(static_cast<int64_t>(y + 1) * picture.Height() / height));
        for (int x = 0; x < width; ++x) {
            const int left = static_cast<int>(static_cast<int64_t>(x) * picture.Width() / width);
            const int right = std::max(left + 1, static_cast<int>(static_cast<int64_t>(x + 1) * picture.Width() / width));
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx) {
                    const uint32_t pixel = picture.Pixel(sx, sy);
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (pixel >> (8 * c)) & 0xFF;
                }
            // At least 1, since both spans hold at least one pixel. Alpha is averaged by itself
            // like the colours, which are not weighted by it.
            const uint64_t count = static_cast<uint64_t>(bottom - top) * (right - left);
            uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c)
                pixel |= static_cast<uint32_t>(sum[c] / count) << (8 * c);
            out.Row(y)[x] = pixel;
        }
    }
    return out;
}

void Tint(RgbFrame& picture, uint32_t colour1, uint32_t colour2)
{
    // The alpha bytes of the two colours are masked off, so opaque black twice also means no tint.
    if (((colour1 | colour2) & 0x00FFFFFF) == 0)
        return;
    // One lookup per channel, blue first, saves the division for each pixel. With low 100 and high
    // 200, a value of 128 gives 100 + 12927 / 255 = 150.
    uint8_t table[3][256];
    for (int c = 0; c < 3; ++c) {
        const int low = (colour1 >> (8 * c)) & 0xFF;
        const int high = (colour2 >> (8 * c)) & 0xFF;
        for (int v = 0; v < 256; ++v)
            table[c][v] = static_cast<uint8_t>(std::clamp(low + (v * (high - low) + 127) / 255, 0, 255));
    }
    for (int y = 0; y < picture.Height(); ++y) {
        uint32_t* row = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x) {
            const uint32_t pixel = row[x];
            row[x] = (pixel & 0xFF000000u) | (uint32_t{table[2][(pixel >> 16) & 0xFF]} << 16) |
                     (uint32_t{table[1][(pixel >> 8) & 0xFF]} << 8) | table[0][pixel & 0xFF];
        }
    }
}

RgbFrame RotateFlip(const RgbFrame& picture, int code)
{
    const int turns = code & 3;
    const bool mirror = (code & 4) != 0;
    if (picture.Empty() || (turns == 0 && !mirror))
        return picture;
    const int w = picture.Width(), h = picture.Height();
    const bool sideways = turns % 2 == 1;
    RgbFrame out(sideways ? h : w, sideways ? w : h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For a 4 × 2 picture turned once, the top-left pixel (0, 0) lands at (1, 0), the
            // top-right corner of the 2 × 4 result.
            int tx = x, ty = y;
            switch (turns) {
            case 1: tx = h - 1 - y, ty = x; break;
            case 2: tx = w - 1 - x, ty = h - 1 - y; break;
            case 3: tx = y, ty = w - 1 - x; break;
            default: break;
            }
            // The mirror comes after the turn and so uses the width of the result: with code 5
            // that same pixel moves on from (1, 0) to (0, 0).
            if (mirror)
                tx = out.Width() - 1 - tx;
            out.Row(ty)[tx] = picture.Pixel(x, y);
        }
    return out;
}

void DrawScaled(RgbFrame& target, const RgbFrame& source, int x, int y, int width, int height)
{
    // The whole rectangle is scaled before any clipping, so parts outside the target cost time
    // too.
    Draw(target, Scaled(source, width, height), x, y);
}

void Draw(RgbFrame& target, const RgbFrame& source, int x, int y)
{
    // The range is in source columns. With x = -5, a source 20 wide and a target 10 wide, columns
    // 5 to 14 are copied to target columns 0 to 9.
    const int left = std::max(0, -x), right = std::min(source.Width(), target.Width() - x);
    if (right <= left)
        return;
    for (int row = std::max(0, -y); row < source.Height() && y + row < target.Height(); ++row)
        std::copy(source.Row(row) + left, source.Row(row) + right, target.Row(y + row) + x + left);
}

RgbFrame ShrunkToFit(const RgbFrame& picture, int width, int height)
{
    const FittedSize fitted = FitWithin(picture.Width(), picture.Height(), width, height);
    if (fitted.width == picture.Width() && fitted.height == picture.Height())
        return picture;
    return Scaled(picture, fitted.width, fitted.height);
}

RgbFrame CentredOnBlack(const RgbFrame& picture, int width, int height)
{
    RgbFrame box(width, height);
    box.Fill(0xFF000000);
    // A picture larger than the box gets a negative offset, and Draw then crops it on both sides:
    // 120 wide in a box of 100 starts at -10 and shows columns 10 to 109.
    Draw(box, picture, (width - picture.Width()) / 2, (height - picture.Height()) / 2);
    return box;
}

} // namespace thumbnail
