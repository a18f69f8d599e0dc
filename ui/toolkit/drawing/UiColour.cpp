/*
 * Blends each channel linearly towards white or black; the result is opaque.
 */
#include "ui/toolkit/drawing/UiColour.h"

#include <algorithm>
#include <cmath>

wxColour DeriveUiColour(const wxColour& base, UiColourMode mode, double factor)
{
    const double amount = std::clamp(factor, 0.0, 1.0);
    const double goal = mode == UiColourMode::Lighter ? 255.0 : 0.0;
    // 55 made lighter by 0.3 gives 55 + 200 * 0.3 = 115.
    const auto blend = [&](unsigned char channel) {
        return static_cast<unsigned char>(std::lround(channel + (goal - channel) * amount));
    };
    return wxColour(blend(base.Red()), blend(base.Green()), blend(base.Blue()));
}
