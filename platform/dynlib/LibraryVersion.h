#pragma once
// The version a shared library carries in a section of its own, read from the file
// without loading it (loading would run the library's code): four 16-bit numbers,
// most significant first, compared in that order.
#include <array>
#include <compare>
#include <cstdint>
#include <optional>

struct LibraryVersion {
    std::array<uint16_t, 4> parts{};
    auto operator<=>(const LibraryVersion&) const = default;
};

// The version in section sectionName of the ELF file open as descriptor; nothing when
// the file is no 64-bit ELF of this machine's byte order, its headers do not fit the
// file, or it has no such section of at least eight bytes.
std::optional<LibraryVersion> ReadLibraryVersion(int descriptor, const char* sectionName);
