#pragma once
// The media library's drag payload: a 32-bit little-endian count, then that many
// paths, each a length-prefixed string (a length byte, widened to 16 and then 32 bits
// by all-ones escapes; the 16-bit value 0xFFFE before the length marks UTF-16LE text,
// else the bytes are UTF-8). The payload comes from another program as easily as from
// ours, so every count and length is checked against the bytes that remain.
#include <cstdint>
#include <span>
#include <vector>

#include <wx/string.h>

class ClipFormatPayload {
public:
    // Longest path accepted, in characters.
    static constexpr uint32_t kMaxPathLength = 4096;

    // The paths of the payload; false (and nothing read) for a malformed payload.
    static bool ReadPaths(std::span<const uint8_t> bytes, std::vector<wxString>* paths);
};
