/*
 * Converts between real numbers, whole tenths for a spin button and text, and parses frame sizes.
 * The value stays a double, so an accepted number keeps its extra decimals; the spin position and
 * the shown text are both derived from it through ToSteps.
 */
#include "ui/toolkit/core/NumberEntry.h"

#include <algorithm>
#include <cmath>

#include "resources/StringTable.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {

int ToSteps(double units)
{
    // The cast cuts toward zero, so 2.96 alone gives 29; callers that want rounding add half a
    // step first.
    return std::clamp(static_cast<int>(units * NumberEntry::StepsPerUnit), 0, NumberEntry::MaximumSteps);
}

std::optional<double> ParseReal(const wxString& text)
{
    double value = 0;
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    // ToCDouble expects a decimal point whatever the user's locale. NaN has to be refused here
    // because it would pass both range comparisons in Accept.
    if (trimmed.empty() || !trimmed.ToCDouble(&value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

NumberEntry::NumberEntry(double minimum, double maximum, double value)
    : m_minimum(minimum), m_maximum(maximum), m_value(value)
{
}

std::pair<int, int> NumberEntry::SpinRange() const
{
    return {ToSteps(m_minimum), ToSteps(m_maximum)};
}

int NumberEntry::SpinPosition() const
{
    // Half a step turns the cut in ToSteps into rounding: 2.96 becomes 3.01, then 30 steps, and
    // Text shows 3.0.
    return ToSteps(m_value + 0.5 / StepsPerUnit);
}

void NumberEntry::SetSpinPosition(int tenths)
{
    m_value = static_cast<double>(tenths) / StepsPerUnit;
}

wxString NumberEntry::Text() const
{
    return wxString::FromCDouble(SpinPosition() / static_cast<double>(StepsPerUnit), 1);
}

std::optional<double> NumberEntry::Accept(const wxString& text)
{
    const std::optional<double> value = ParseReal(text);
    if (!value || *value < m_minimum || *value > m_maximum)
        return std::nullopt;
    m_value = *value;
    return value;
}

wxString NumberEntry::RangeMessage() const
{
    return FormatResourceString(IDS_NUMBER_OUT_OF_RANGE, m_minimum, m_maximum);
}

std::optional<FrameSize> ParseSizePreset(const wxString& text)
{
    // Lower case lets a capital X separate too. The text is split at the first x, so in 640x480x2
    // the height part is 480x2, which ToLong refuses.
    wxString lowered = text.Lower();
    lowered.Replace(wxString::FromUTF8("\xC3\x97"), "x"); // the multiplication sign
    const int separator = lowered.Find('x');
    if (separator == wxNOT_FOUND)
        return std::nullopt;
    long width = 0, height = 0;
    const wxString widthText = lowered.Left(static_cast<size_t>(separator)).Trim(true).Trim(false);
    const wxString heightText = lowered.Mid(static_cast<size_t>(separator) + 1).Trim(true).Trim(false);
    if (!widthText.ToLong(&width) || !heightText.ToLong(&height))
        return std::nullopt;
    constexpr long Largest = 65535;
    if (width <= 0 || height <= 0 || width > Largest || height > Largest)
        return std::nullopt;
    return FrameSize{static_cast<int>(width), static_cast<int>(height)};
}
