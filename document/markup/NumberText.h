#pragma once
// Numbers stored as text values in project files: 64-bit times as decimal digits and
// reals in a locale-independent form, so that a file written under one locale reads
// back the same under any other.
#include <cstdint>
#include <string>
#include <string_view>

#include <wx/string.h>

// Decimal digits of a 64-bit time.
wxString FormatTime64Text(int64_t value);
// The same as UTF-8, for writers that take it (short enough not to allocate).
std::string FormatTime64Utf8(int64_t value);
// Leading decimal digits (with an optional sign) of text; 0 when there are none, and
// the nearest limit when they do not fit.
int64_t ParseTime64Text(const wxString& text);
// The same from UTF-8 text, as a file holds it.
int64_t ParseTime64Text(std::string_view utf8);
// A real as the shortest text that reads back to the same double.
wxString FormatRealText(double value);
std::string FormatRealUtf8(double value);
// Accepts either decimal separator; the same value as written by FormatRealText.
wxString NormalizeNumberText(const wxString& text);
// Leading number of a normalised text; 0.0 when there is none.
double ParseRealText(const wxString& text);
// NormalizeNumberText and ParseRealText in one, on UTF-8 text as a file holds it.
double ParseAnyRealText(std::string_view utf8);
