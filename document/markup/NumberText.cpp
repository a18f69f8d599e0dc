/*
 * Converts 64-bit times and doubles to text and back with std::to_chars and std::from_chars, which
 * take no notice of the locale. The wxString forms pass their bytes to the same routines as the
 * UTF-8 ones. Text that holds no number gives zero and no error, so a caller cannot tell it from a
 * stored zero.
 */
#include "document/markup/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

std::string FormatTime64Utf8(int64_t value)
{
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error code goes unread.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

wxString FormatTime64Text(int64_t value)
{
    const std::string text = FormatTime64Utf8(value);
    return wxString::FromAscii(text.data(), text.size());
}

namespace {

// Without the white space wxString::Strip removes (ASCII only).
std::string_view Stripped(std::string_view text)
{
    constexpr std::string_view space = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

double ParseRealBytes(std::string_view bytes)
{
    double value = 0.0;
    const auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    // from_chars also accepts "inf" and "nan"; both end as 0.0 here, as does a number out of
    // range. Text after the number is ignored.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

} // namespace

int64_t ParseTime64Text(const wxString& text)
{
    return ParseTime64Text(std::string_view(text.ToStdString()));
}

int64_t ParseTime64Text(std::string_view utf8)
{
    const std::string_view bytes = Stripped(utf8);
    const char* first = bytes.data();
    const char* last = first + bytes.size();
    // from_chars takes a minus sign but no plus, so a plus is stepped over by hand.
    if (first != last && *first == '+')
        ++first;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // On overflow from_chars leaves value untouched, so the sign picks the limit:
    // "-99999999999999999999" gives INT64_MIN.
    if (error == std::errc::result_out_of_range)
        return (first != last && *first == '-') ? INT64_MIN : INT64_MAX;
    return end == first ? 0 : value;
}

std::string FormatRealUtf8(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

wxString FormatRealText(double value)
{
    const std::string text = FormatRealUtf8(value);
    return wxString::FromAscii(text.data(), text.size());
}

wxString NormalizeNumberText(const wxString& text)
{
    wxString normalized = text;
    normalized.Replace(wxT(","), wxT("."));
    return normalized.Strip(wxString::both);
}

double ParseRealText(const wxString& text)
{
    return ParseRealBytes(text.ToStdString());
}

double ParseAnyRealText(std::string_view utf8)
{
    std::string normalized(Stripped(utf8));
    // Every comma becomes a point, so grouping marks are not understood: "1,5" reads as 1.5, but
    // "1,234.5" turns into "1.234.5" and reads as 1.234.
    std::replace(normalized.begin(), normalized.end(), ',', '.');
    return ParseRealBytes(normalized);
}
