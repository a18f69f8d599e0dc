/*
 * Finds a named section in an ELF file by reading its headers as plain data. ReadLibraryVersion
 * goes from the file header to the section table, on to the table of section names and then to the
 * first section whose name matches; each of these reads goes through ReadAt, which checks it
 * against the file's size. Reads give their own offset, so the descriptor's position neither
 * matters nor moves.
 */
#include "platform/dynlib/LibraryVersion.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace {

// More sections than any library has: the count is outside input.
constexpr uint16_t kMostSections = 4096;

// Reads size bytes at offset when they lie inside a file of fileSize bytes.
bool ReadAt(int descriptor, uint64_t fileSize, uint64_t offset, void* out, uint64_t size)
{
    // Subtracting avoids the wrap that offset + size could have: in a file of 100 bytes, offset 90
    // leaves 10, so size 20 is refused.
    if (offset > fileSize || size > fileSize - offset)
        return false;
    return ::pread(descriptor, out, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

} // namespace

std::optional<LibraryVersion> ReadLibraryVersion(int descriptor, const char* sectionName)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const auto fileSize = static_cast<uint64_t>(status.st_size);
    Elf64_Ehdr header = {};
    // The byte order must match because header fields and version parts are used as read, with no
    // swapping.
    if (!ReadAt(descriptor, fileSize, 0, &header, sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != (std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB) ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shnum == 0 || header.e_shnum > kMostSections ||
        header.e_shstrndx >= header.e_shnum)
        return std::nullopt;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!ReadAt(descriptor, fileSize, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr)))
        return std::nullopt;
    const Elf64_Shdr& names = sections[header.e_shstrndx];
    // The size is the file's own claim, so it is capped at the file's size before memory is taken
    // for it.
    std::string nameTable(static_cast<size_t>(std::min<uint64_t>(names.sh_size, fileSize)), '\0');
    if (!ReadAt(descriptor, fileSize, names.sh_offset, nameTable.data(), nameTable.size()))
        return std::nullopt;
    const std::string wanted(sectionName);
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_name >= nameTable.size() || section.sh_type == SHT_NOBITS)
            continue;
        // The name runs to its terminator, which must lie inside the table.
        const size_t end = nameTable.find('\0', section.sh_name);
        if (end == std::string::npos || nameTable.compare(section.sh_name, end - section.sh_name, wanted) != 0)
            continue;
        LibraryVersion version;
        // The first section of that name decides: one under eight bytes ends the search with
        // nothing.
        if (section.sh_size < sizeof version.parts ||
            !ReadAt(descriptor, fileSize, section.sh_offset, version.parts.data(), sizeof version.parts))
            return std::nullopt;
        return version;
    }
    return std::nullopt;
}
