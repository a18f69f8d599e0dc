/*
 * Makes the inputs of the archive tests and reads back what a run leaves behind. Zips are written
 * straight through libarchive, so they can hold names and links that the engine refuses.
 * SetClaimedSizes patches a finished file, so it has to come after WriteRawZip.
 */
#include "ArchiveTestFiles.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <stdexcept>

#include <archive.h>
#include <archive_entry.h>

void WriteTextFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadTextFile(const std::filesystem::path& path)
{
    // A file that can't be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

wxString ToText(const std::filesystem::path& path) { return wxString::FromUTF8(path.string()); }

void WriteRawZip(const std::filesystem::path& path, const std::vector<RawZipEntry>& entries)
{
    std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(), archive_write_free);
    archive_write_set_format_zip(writer.get());
    if (archive_write_open_filename(writer.get(), path.c_str()) != ARCHIVE_OK)
        throw std::runtime_error("cannot write test zip");
    for (const RawZipEntry& raw : entries) {
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(entry.get(), raw.name.c_str());
        archive_entry_set_perm(entry.get(), 0644);
        if (raw.kind == RawZipEntry::Kind::Symlink) {
            // For a link, content is the target path, so it gets no size and no data of its own.
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_symlink(entry.get(), raw.content.c_str());
        } else {
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_size(entry.get(), static_cast<la_int64_t>(raw.content.size()));
        }
        archive_write_header(writer.get(), entry.get());
        if (raw.kind == RawZipEntry::Kind::File)
            archive_write_data(writer.get(), raw.content.data(), raw.content.size());
    }
    archive_write_close(writer.get());
}

void SetClaimedSizes(const std::filesystem::path& path, uint32_t size)
{
    // Where each record keeps the uncompressed size: the central directory, the data
    // descriptor after the data and the local header.
    const std::pair<std::string, size_t> records[] = {
        {std::string("PK\x01\x02", 4), 24}, {std::string("PK\x07\x08", 4), 12}, {std::string("PK\x03\x04", 4), 22}};
    std::string bytes = ReadTextFile(path);
    // The size is stored low byte first, so 100 becomes 64 00 00 00 in hex. Records are found by
    // signature alone, so the packed data mustn't contain one of these byte sequences.
    for (const auto& [signature, offset] : records)
        for (size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 4))
            for (size_t byte = 0; byte < 4; ++byte)
                bytes[at + offset + byte] = static_cast<char>((size >> (8 * byte)) & 0xFF);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> FilesBelow(const std::filesystem::path& folder)
{
    std::vector<std::string> files;
    // A missing folder counts as empty, so a test can ask about a target that was never created.
    if (!std::filesystem::exists(folder))
        return files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
        if (!item.is_directory())
            files.push_back(item.path().lexically_relative(folder).generic_string());
    // Folder iteration has no fixed order, so comparing with a written list needs the sort.
    std::sort(files.begin(), files.end());
    return files;
}
