#pragma once
// Small files and hand-made zip archives for the archive tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/string.h>

void WriteTextFile(const std::filesystem::path& path, const std::string& text);
std::string ReadTextFile(const std::filesystem::path& path);
wxString ToText(const std::filesystem::path& path);

// An entry of a zip archive written directly with libarchive, names unchecked.
struct RawZipEntry {
    std::string name;
    std::string content;
    enum class Kind { File, Symlink } kind = Kind::File;
};
void WriteRawZip(const std::filesystem::path& path, const std::vector<RawZipEntry>& entries);

// Rewrites the size every entry of the zip claims for its data without changing the
// data (a single-entry zip: sizes are patched wherever the records keep them).
void SetClaimedSizes(const std::filesystem::path& path, uint32_t size);

// Every file below folder, as paths relative to it.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder);
