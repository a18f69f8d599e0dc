/*
 * Converts times and real numbers to and from text with to_chars and from_chars, whose format
 * ignores the locale. ParseRealText takes neither a decimal comma nor leading blanks, which
 * NormalizeNumberText deals with; both parsers give 0 when no number leads the text.
 */
#include "document/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

wxString FormatTime64Text(int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

int64_t ParseTime64Text(const wxString& text)
{
    const std::string bytes = text.Strip(wxString::both).ToStdString();
    const char* first = bytes.data();
    const char* last = first + bytes.size();
    // from_chars accepts a minus sign but no plus.
    if (first != last && *first == '+')
        ++first;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Too large a number is clamped to the nearer limit instead of becoming 0.
    if (error == std::errc::result_out_of_range)
        return (first != last && *first == '-') ? INT64_MIN : INT64_MAX;
    return end == first ? 0 : value;
}

wxString FormatRealText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString NormalizeNumberText(const wxString& text)
{
    wxString normalized = text;
    normalized.Replace(wxT(","), wxT("."));
    return normalized.Strip(wxString::both);
}

double ParseRealText(const wxString& text)
{
    const std::string bytes = text.ToStdString();
    double value = 0.0;
    const auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    // Also turns inf and nan, which from_chars accepts, into 0.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}
