#pragma once
// The bytes of files dragged from the media library: a 32-bit count, then for each
// file its path in the archive string form (byte 0xFF, the 16-bit marker 0xFFFE, a
// length prefix of 1, 3 or 7 bytes, then UTF-16LE code units) followed by the 32-bit
// sequence id of its library entry. All numbers are little-endian. The data names
// entries by id, never by an address, and a drop from another process is read as
// untrusted input: every count and length is checked against the bytes left.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <wx/string.h>

namespace LibraryDragData {

inline constexpr const char* kFormatName = "Framewright.MediaLibrary";
// Most files one drag may name, and the longest path accepted, in code units.
inline constexpr uint32_t kMaxItems = 100000;
inline constexpr uint32_t kMaxPathLength = 4096;

struct Item {
    wxString path;
    uint32_t id = 0;
    bool operator==(const Item&) const = default;
};

std::vector<uint8_t> Encode(const std::vector<Item>& items);
// The items; none for bytes that are short, overlong or malformed, or that name an
// empty path.
std::optional<std::vector<Item>> Decode(std::span<const uint8_t> bytes);

} // namespace LibraryDragData
