/*
 * Converts the compressor's values between numbers, slider positions and edit box text.
 * Out-of-range input is pulled to the nearest bound in the slider functions and in ClampField,
 * which also reports it; ParseField checks no bounds, so its result still needs ClampField.
 */
#include "ui/panes/core/SoundSettingsMapping.h"

#include <algorithm>
#include <cmath>

#include <wx/string.h>

namespace soundmapping {

const std::array<CompressorValues, kPresetCount>& Presets()
{
    static const std::array<CompressorValues, kPresetCount> presets{{
        {2.0, -18.0, 0.0},  // gentle: evens out music (the settings' defaults)
        {4.0, -24.0, 6.0},  // speech: voices at one level
        {8.0, -30.0, 10.0}, // strong: loud and quiet brought close together
    }};
    return presets;
}

int LevelToSlider(double level)
{
    return static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * kLevelScale));
}

double SliderToLevel(int position)
{
    return std::clamp(position, 0, kLevelScale) / static_cast<double>(kLevelScale);
}

int RatioToSlider(double ratio)
{
    // Written so that NaN fails the test as well and becomes 1.
    const double shown = ratio >= 1.0 ? ratio : 1.0;
    // Ratio 1 gives 51 - 50 = 1, ratio 2 gives 26, and ratio 4 gives 38.5, rounded to 39. Above
    // 100 the result rounds to 51, which the clamp brings back to 50.
    const int position = static_cast<int>(std::lround(kRatioSliderMax + 1 - kRatioSliderMax / shown));
    return std::clamp(position, kRatioSliderMin, kRatioSliderMax);
}

double SliderToRatio(int position)
{
    const int p = std::clamp(position, kRatioSliderMin, kRatioSliderMax);
    // The divisor runs from 50 down to 1. Position 39 gives 50 / 12, about 4.17, so a ratio does
    // not always survive the trip through the slider exactly.
    return std::min(static_cast<double>(kRatioSliderMax) / (kRatioSliderMax + 1 - p), kRatioMax);
}

bool ClampField(Field field, double* value)
{
    double low = kGainMin, high = kGainMax;
    if (field == Field::Ratio) {
        low = kRatioMin;
        high = kRatioMax;
    } else if (field == Field::Threshold) {
        low = kThresholdMin;
        high = kThresholdMax;
    }
    // NaN becomes the lower bound and, being unequal to everything, is reported as outside.
    const double clamped = std::isnan(*value) ? low : std::clamp(*value, low, high);
    const bool inside = clamped == *value;
    *value = clamped;
    return inside;
}

wxString FormatField(Field field, double value)
{
    return field == Field::Ratio ? wxString::Format("%.1f", value >= 1.0 ? value : 1.0)
                                 : wxString::Format("%.0f", value);
}

bool ParseField(const wxString& text, double* value)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    // A decimal comma is accepted too: "2,5" reads as 2.5 whatever the locale.
    trimmed.Replace(",", ".");
    return trimmed.ToCDouble(value);
}

} // namespace soundmapping
