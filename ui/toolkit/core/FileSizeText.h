#pragma once
// File sizes as display texts, and the size and last-write time of a file.
#include <cstdint>

#include <wx/string.h>

// The size and last-write time (100-ns units since 1970) of the regular file at path.
// size is set to 0 first; false when there is no such file, and then
// lastWriteTime is untouched.
bool GetFileSizeAndTime(const wxString& path, uint64_t& size, int64_t& lastWriteTime);
// The size of the file at path, 0 when there is none.
uint64_t GetFileSizeOrZero(const wxString& path);

// A number with the user's thousands separator ("1,234,567").
wxString FormatNumberText(uint64_t number);
// A size with the largest unit up to gigabytes that keeps it at 1 or more, and about
// digits characters of number: the whole number, then as many decimals as fit in what
// is left (truncated, never rounded up). With no room left, the whole number alone.
wxString FormatSizeWithUnit(uint64_t size, int digits);
// A size for display: three significant digits and a unit ("1.50 KB", "15.6 MB").
// Both styles callers pass (0 and 1) give this one form.
wxString FormatSizeText(uint64_t size, int style = 0);

wxString FormatByteSize(uint64_t size, int style = 0);
// FormatSizeText of the file's size; 0 for a missing file.
wxString FormatFileSize(const wxString& path, int style = 0);
// The size in whole kilobytes (truncated), as number text in its string.
wxString FormatKilobytes(uint64_t size);
inline wxString FormatKilobyteSize(uint64_t size)
{
    return FormatKilobytes(size);
}
// FormatSizeWithUnit of the file's size; 0 for a missing file.
wxString FormatFileSizeUnits(const wxString& path, int digits);
