/*
 * Reads a still picture and reduces a rectangle of it to numbers a test can compare. ReadPicture
 * decodes the file through MediaProbe; MeanColour and ColourSpread then take the resulting frame
 * and a region, which both clip to the picture first. ColourSpread measures against the mean that
 * MeanColour gives for the same region.
 */
#include "tests/support/media/PictureRegions.h"

#include <algorithm>
#include <cstdlib>

#include "platform/media/probe/MediaProbe.h"

namespace testmedia {

namespace {

PixelRect Clipped(const RgbFrame& picture, PixelRect region)
{
    return region.Intersect({0, 0, picture.Width(), picture.Height()});
}

int Channel(uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

} // namespace

RgbFrame ReadPicture(const std::filesystem::path& path)
{
    MediaProbe probe;
    RgbFrame picture;
    // Either step failing gives an empty frame, never a half-read one.
    if (probe.Open(wxString::FromUTF8(path.string())) != S_OK || probe.FrameAt(0, picture) != S_OK)
        return RgbFrame();
    return picture;
}

uint32_t MeanColour(const RgbFrame& picture, PixelRect region)
{
    region = Clipped(picture, region);
    // Guards the division by count below. The 0 has no alpha, so it differs from real black, which
    // comes back as 0xFF000000.
    if (region.Empty())
        return 0;
    int64_t sums[3] = {};
    for (int y = region.y; y < region.Bottom(); ++y)
        for (int x = region.x; x < region.Right(); ++x)
            for (int c = 0; c < 3; ++c)
                sums[c] += Channel(picture.Pixel(x, y), 16 - 8 * c);
    const int64_t count = int64_t(region.width) * region.height;
    return 0xFF000000u | uint32_t(sums[0] / count) << 16 | uint32_t(sums[1] / count) << 8 | uint32_t(sums[2] / count);
}

int ColourSpread(const RgbFrame& picture, PixelRect region)
{
    region = Clipped(picture, region);
    // With half the samples 0 and half 255 the mean is truncated to 127, and the spread is 128.
    const uint32_t mean = MeanColour(picture, region);
    int spread = 0;
    for (int y = region.y; y < region.Bottom(); ++y)
        for (int x = region.x; x < region.Right(); ++x)
            for (const int shift : {0, 8, 16})
                spread = std::max(spread, std::abs(Channel(picture.Pixel(x, y), shift) - Channel(mean, shift)));
    return spread;
}

} // namespace testmedia
