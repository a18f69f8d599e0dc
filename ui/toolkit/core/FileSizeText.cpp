/*
 * Reads a file's size from the file system and words sizes for display. The texts with a variable
 * unit all go through FormatSizeWithUnit, which picks the unit and then cuts the decimals to fit.
 * A file that cannot be read has size 0 here, so its text is the same as for an empty file.
 */
#include "ui/toolkit/core/FileSizeText.h"

#include "platform/files/PathHelpers.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>

#include <wx/numformatter.h>

#include "resources/StringTable.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {

constexpr std::array<int, 4> kUnitStrings = {IDS_SIZE_UNIT_BYTES, IDS_SIZE_UNIT_KILOBYTES,
                                             IDS_SIZE_UNIT_MEGABYTES, IDS_SIZE_UNIT_GIGABYTES};
// More decimals than this would claim a precision no size text needs.
constexpr int kMaxFractionDigits = 6;
// Significant digits of the everyday size text.
constexpr int kSizeTextDigits = 3;

uint64_t PowerOfTen(int exponent)
{
    uint64_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

} // namespace

bool GetFileSizeAndTime(const wxString& path, uint64_t& size, int64_t& lastWriteTime)
{
    size = 0;
    struct stat info {};
    // Directories and devices are refused too, not just missing paths.
    if (stat(PathBytes(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    size = static_cast<uint64_t>(info.st_size);
    lastWriteTime = static_cast<int64_t>(info.st_mtim.tv_sec) * 10'000'000 + info.st_mtim.tv_nsec / 100;
    return true;
}

uint64_t GetFileSizeOrZero(const wxString& path)
{
    uint64_t size = 0;
    int64_t unusedTime = 0;
    // The result can be ignored because size is set to 0 before the file is looked up.
    GetFileSizeAndTime(path, size, unusedTime);
    return size;
}

wxString FormatNumberText(uint64_t number)
{
    wxString digits = wxString::Format("%llu", static_cast<unsigned long long>(number));
    wxChar separator = 0;
    if (!wxNumberFormatter::GetThousandsSeparatorIfUsed(&separator))
        return digits;
    // Working from the right keeps the remaining positions valid: 1234567 gets separators at 4,
    // then 1. The signed cast lets short numbers end the loop at once instead of wrapping.
    for (int at = static_cast<int>(digits.length()) - 3; at > 0; at -= 3)
        digits.insert(at, 1, separator);
    return digits;
}

wxString FormatSizeWithUnit(uint64_t size, int digits)
{
    size_t unit = 0;
    uint64_t divisor = 1;
    // Exactly 1024 bytes already moves to kilobytes. Gigabytes are the last unit, so larger sizes
    // just get a longer whole number.
    while (size / divisor >= 1024 && unit + 1 < kUnitStrings.size()) {
        ++unit;
        divisor *= 1024;
    }
    const wxString wholeText = wxString::Format("%llu", static_cast<unsigned long long>(size / divisor));
    const int room = digits - static_cast<int>(wholeText.length());
    // Bytes are whole: a fraction only means something in the larger units.
    if (room <= 0 || unit == 0)
        return FormatResourceString(kUnitStrings[unit], wholeText, wxString(), wxString());

    const int fractionDigits = std::min(room, kMaxFractionDigits);
    // For 1536 bytes and three digits, the remainder 512 times 100 over 1024 gives 50, hence 1.50.
    // The product cannot overflow: the remainder is below 2^30 and the power at most 10^6.
    const uint64_t fraction = (size % divisor) * PowerOfTen(fractionDigits) / divisor;
    // The zero padding carries value: 1044 bytes has fraction 1 of 100 and must read 1.01, not
    // 1.1.
    const wxString fractionText =
        wxString::Format("%0*llu", fractionDigits, static_cast<unsigned long long>(fraction));
    return FormatResourceString(kUnitStrings[unit], wholeText, wxString(wxNumberFormatter::GetDecimalSeparator()),
                                fractionText);
}

wxString FormatSizeText(uint64_t size, int /*style*/)
{
    return FormatSizeWithUnit(size, kSizeTextDigits);
}

wxString FormatByteSize(uint64_t size, int style)
{
    return FormatSizeText(size, style);
}

wxString FormatFileSize(const wxString& path, int style)
{
    return FormatSizeText(GetFileSizeOrZero(path), style);
}

wxString FormatKilobytes(uint64_t size)
{
    return FormatResourceString(IDS_SIZE_KILOBYTES, FormatNumberText(size / 1024));
}

wxString FormatFileSizeUnits(const wxString& path, int digits)
{
    return FormatSizeWithUnit(GetFileSizeOrZero(path), digits);
}
