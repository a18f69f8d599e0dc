#pragma once
// The data of an open-file hand-off: five switch flags of the sender's command line
// and the file, as 540 bytes (five little-endian int32, then 260 UTF-16 units holding
// the path and its terminating zero, the rest zero).
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include <wx/string.h>

struct HandOffRecord {
    static constexpr size_t kSize = 540;
    // Path capacity in UTF-16 units, the terminator included.
    static constexpr size_t kPathUnits = 260;

    bool switchS = false;
    bool switchP = false;
    bool switchR = false;
    bool followUpHelper = false;
    bool followUpProduce = false;
    wxString path;

    // Whether path fits with its terminator; a longer path is refused, never cut.
    static bool PathFits(const wxString& path);
    // The 540 bytes; nothing when the path does not fit.
    std::optional<std::array<uint8_t, kSize>> Encode() const;
    // Reads a record from at least kSize bytes; nothing when they are fewer or the
    // path has no terminator within its 260 units.
    static std::optional<HandOffRecord> Decode(std::span<const uint8_t> bytes);
};
