#include "playback/compose/BlankPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {
// Mean change between neighbouring samples below which a picture counts as blank, in
// byte steps of brightness, saturation and hue. Compression noise on a black or flat
// frame stays well below them; any drawn edge or texture goes far above.
constexpr int kBrightnessThreshold = 2;
constexpr int kSaturationThreshold = 4;
constexpr int kHueThreshold = 4;
// Below this brightness a pixel's saturation and hue, and below this saturation its
// hue, are noise and count as 0.
constexpr int kColourFloor = 24;

struct Hsi {
    int brightness = 0, saturation = 0, hue = 0;
};

Hsi ToHsi(uint32_t pixel)
{
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    Hsi hsi;
    hsi.brightness = (r + g + b) / 3;
    if (hsi.brightness < kColourFloor)
        return hsi;
    hsi.saturation = 255 - 255 * std::min({r, g, b}) / hsi.brightness;
    if (hsi.saturation < kColourFloor)
        return hsi;
    const double spread = std::sqrt(static_cast<double>((r - g) * (r - g) + (g - b) * (r - b)));
    if (spread <= 0.0)
        return hsi;
    const double angle = std::acos(std::clamp(0.5 * (2 * r - g - b) / spread, -1.0, 1.0));
    const double degrees = (b > g ? 2 * std::numbers::pi - angle : angle) * 180.0 / std::numbers::pi;
    hsi.hue = static_cast<int>(degrees * 255.0 / 360.0);
    return hsi;
}
} // namespace

bool IsBlankPicture(const RgbFrame& picture)
{
    const size_t count = static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height());
    if (count < 4)
        return true;
    const uint32_t* pixels = picture.Data();
    uint64_t brightness = 0, saturation = 0, hue = 0;
    Hsi previous = ToHsi(pixels[0]);
    for (size_t i = 4; i < count; i += 4) {
        const Hsi sample = ToHsi(pixels[i]);
        brightness += static_cast<uint64_t>(std::abs(previous.brightness - sample.brightness));
        saturation += static_cast<uint64_t>(std::abs(previous.saturation - sample.saturation));
        hue += static_cast<uint64_t>(std::abs(previous.hue - sample.hue));
        previous = sample;
    }
    const uint64_t samples = count / 4;
    return brightness / samples < kBrightnessThreshold && saturation / samples < kSaturationThreshold &&
           hue / samples < kHueThreshold;
}
