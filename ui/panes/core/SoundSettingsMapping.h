#pragma once
// The numbers behind the sound processing pane: the compressor's presets, the bounds
// its three values are held to, and the mapping between values and slider positions
// (levels as fractions of the full level, the ratio on a scale whose steps shrink as
// it grows).
#include <array>

#include <wx/string.h>

#include "platform/media/edit/SoundProcessing.h"

namespace soundmapping {

struct CompressorValues {
    double ratio = 2.0;
    double thresholdDb = -18.0;
    double gainDb = 0.0;
    bool operator==(const CompressorValues&) const = default;
};

inline constexpr int kPresetCount = 3;
// Gentle, speech and strong.
const std::array<CompressorValues, kPresetCount>& Presets();

// A level slider runs 0..kLevelScale; the level is the position ÷ kLevelScale.
inline constexpr int kLevelScale = 100;
int LevelToSlider(double level);
double SliderToLevel(int position);

// The ratio slider runs kRatioSliderMin..kRatioSliderMax; position = max + 1 − max ÷ ratio,
// so ratio 1 sits at the left end and each step right is a larger step in ratio.
inline constexpr int kRatioSliderMin = 1;
inline constexpr int kRatioSliderMax = 50;
// A ratio below 1 (a stored 0 among them) shows as 1: it is never divided by.
int RatioToSlider(double ratio);
double SliderToRatio(int position);

// The bounds an entered value is held to.
inline constexpr double kRatioMin = 1.0;
inline constexpr double kRatioMax = SoundProcessing::kMaxRatio;
inline constexpr double kThresholdMin = SoundProcessing::kLowestThresholdDb;
inline constexpr double kThresholdMax = 0.0;
inline constexpr double kGainMin = SoundProcessing::kLowestGainDb;
inline constexpr double kGainMax = SoundProcessing::kHighestGainDb;

enum class Field { Ratio, Threshold, Gain };
// Clamps value into the field's bounds; false when it had to.
bool ClampField(Field field, double* value);
// The text an edit box shows for the field's value.
wxString FormatField(Field field, double value);
// Reads an edit box's text; false when it is no number.
bool ParseField(const wxString& text, double* value);

} // namespace soundmapping
