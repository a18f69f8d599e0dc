#include "model/TimeText.h"

#include "model/TimeValues.h"

#include <cmath>
#include <vector>

namespace {

// A field of decimal digits only: a sign, a space inside or an empty field fails.
// Nine digits at most keep the arithmetic far from overflow.
bool ReadField(const wxString& text, uint64_t* value)
{
    if (text.empty() || text.length() > 9)
        return false;
    uint64_t result = 0;
    for (wxUniChar c : text) {
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + static_cast<uint64_t>(c.GetValue() - '0');
    }
    *value = result;
    return true;
}

bool ParseFields(const wxString& trimmed, int64_t* out)
{
    const size_t colons = static_cast<size_t>(trimmed.Freq(':'));
    if (colons > 2)
        return false;

    // Split "a:b:c.f" into the colon fields, the last of which holds the frames.
    std::vector<wxString> parts;
    wxString rest = trimmed;
    for (size_t i = 0; i < colons; ++i) {
        parts.push_back(rest.BeforeFirst(':'));
        rest = rest.AfterFirst(':');
    }
    const int separator = rest.Find(FrameSeparator);
    if (separator == wxNOT_FOUND)
        return false;
    parts.push_back(rest.Left(static_cast<size_t>(separator)));
    parts.push_back(rest.Mid(static_cast<size_t>(separator) + 1));

    std::vector<uint64_t> values(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        if (!ReadField(parts[i], &values[i]))
            return false;

    uint64_t hours = 0, minutes = 0;
    const uint64_t frames = values[values.size() - 1];
    const uint64_t seconds = values[values.size() - 2];
    if (colons == 2) {
        hours = values[0];
        minutes = values[1];
        if (hours >= 10)
            return false;
    } else if (colons == 1) {
        minutes = values[0];
    }
    if (minutes >= 60 || seconds >= 60)
        return false;
    // Times can be typed before the project's rate is known: read them at the default.
    const double rate = g_currentFrameRate > 0.0 ? g_currentFrameRate : DefaultFrameRate;
    if (!(static_cast<double>(frames) < rate))
        return false;

    const int64_t whole = static_cast<int64_t>((hours * 60 + minutes) * 60 + seconds) * UnitsPerSecond;
    const double fraction = static_cast<double>(frames) / rate * static_cast<double>(UnitsPerSecond);
    *out = whole + static_cast<int64_t>(std::trunc(fraction));
    return true;
}

} // namespace

bool ParseTimeText(const wxString& text, int64_t* out)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    int64_t value = 0;
    if (trimmed.empty() || !ParseFields(trimmed, &value)) {
        *out = 0;
        return false;
    }
    *out = value;
    return true;
}

void FormatTimeValue(wxString* out, const int64_t* time, double frameRate, int /*flag*/)
{
    const bool negative = *time < 0;
    // Magnitude without overflow for the most negative time.
    const uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(*time) : static_cast<uint64_t>(*time);
    const uint64_t totalSeconds = magnitude / UnitsPerSecond;
    const uint64_t fractionUnits = magnitude % UnitsPerSecond;

    uint64_t frame = 0;
    if (std::isfinite(frameRate) && frameRate > 0.0 && frameRate < 1e9) {
        // One unit more than the fraction: a time that ParseTimeText made from frame F
        // was truncated below F's exact start and must show F again.
        frame = static_cast<uint64_t>(std::floor(static_cast<double>(fractionUnits + 1) * frameRate /
                                                 static_cast<double>(UnitsPerSecond)));
        const uint64_t lastFrame = static_cast<uint64_t>(std::ceil(frameRate)) - 1;
        if (frame > lastFrame)
            frame = lastFrame;
    }
    out->Printf("%s%llu:%02llu:%02llu%c%02llu", negative ? "-" : "",
                static_cast<unsigned long long>(totalSeconds / 3600),
                static_cast<unsigned long long>(totalSeconds / 60 % 60),
                static_cast<unsigned long long>(totalSeconds % 60), static_cast<char>(FrameSeparator),
                static_cast<unsigned long long>(frame));
}

void FormatTimeText(int64_t time, wxString* out, int flag)
{
    FormatTimeValue(out, &time, g_currentFrameRate, flag);
}
