#pragma once
// UTF-16LE text as the hand-off packets carry it: code units, zero-terminated.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <wx/string.h>

// The UTF-16 code units of text, without a terminator.
std::vector<uint16_t> ToUtf16(const wxString& text);
// Writes units at at as little-endian pairs of bytes (2 * units.size() bytes).
void PutUtf16Le(uint8_t* at, std::span<const uint16_t> units);
// The text up to the first zero unit of bytes (little-endian units); nothing when
// there is no zero unit or the units are not valid UTF-16.
std::optional<wxString> ReadZeroTerminatedUtf16(std::span<const uint8_t> bytes);
