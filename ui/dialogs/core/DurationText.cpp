/*
 * Converts between milliseconds, tenths of a second and text, with tenths as the step in between.
 */
#include "ui/dialogs/core/DurationText.h"

#include <cmath>

namespace DurationText {

namespace {

// Beyond a hundred years of tenths a typed number is no duration.
constexpr double kLargestSeconds = 100.0 * 365 * 24 * 3600;

} // namespace

int64_t TenthsOf(int64_t milliseconds)
{
    const int64_t half = kMillisecondsPerTenth / 2;
    // Integer division cuts towards zero, so the half is added to the magnitude and the sign put
    // back: 250 gives 3, -250 gives -3.
    return milliseconds >= 0 ? (milliseconds + half) / kMillisecondsPerTenth
                             : -((-milliseconds + half) / kMillisecondsPerTenth);
}

wxString FromTenths(int64_t tenths)
{
    // The sign is written apart because the whole part of -5 tenths is 0 and would lose it; the
    // text is "-0.5".
    const int64_t magnitude = tenths < 0 ? -tenths : tenths;
    return wxString::Format("%s%lld.%lld", tenths < 0 ? "-" : "", static_cast<long long>(magnitude / 10),
                            static_cast<long long>(magnitude % 10));
}

wxString FromMilliseconds(int64_t milliseconds)
{
    return FromTenths(TenthsOf(milliseconds));
}

std::optional<int64_t> ParseTenths(const wxString& text)
{
    double seconds = 0;
    // Works on a copy, so the caller's text keeps its spaces.
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    if (trimmed.empty() || !trimmed.ToCDouble(&seconds) || !std::isfinite(seconds) ||
        std::fabs(seconds) > kLargestSeconds)
        return std::nullopt;
    return std::llround(seconds * 10.0);
}

} // namespace DurationText
