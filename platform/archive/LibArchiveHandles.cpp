/*
 * Gathers the libarchive calls for opening a zip, fetching error texts and judging an entry's kind
 * and name. When opening fails, the owning handle frees the reader as the function returns null.
 */
#include "platform/archive/LibArchiveHandles.h"

#include <archive_entry.h>

LibArchiveReader OpenZipReader(const wxString& path, wxString& error)
{
    LibArchiveReader reader(archive_read_new());
    if (!reader) {
        error = "out of memory";
        return nullptr;
    }
    // The seekable reader takes sizes and names from the central directory.
    archive_read_support_format_zip_seekable(reader.get());
    // Names that the archive does not mark as UTF-8 are then read as UTF-8 too, not in the
    // locale's charset.
    archive_read_set_options(reader.get(), "zip:hdrcharset=UTF-8");
    if (archive_read_open_filename(reader.get(), path.utf8_str(), 64 * 1024) != ARCHIVE_OK) {
        // The text belongs to the reader, so it is copied before the return frees it.
        error = LibArchiveMessage(reader.get(), "cannot open");
        return nullptr;
    }
    return reader;
}

wxString LibArchiveMessage(archive* handle, const char* fallback)
{
    const char* message = handle ? archive_error_string(handle) : nullptr;
    return wxString::FromUTF8(message ? message : fallback);
}

bool IsPlainEntry(archive_entry* entry)
{
    const auto type = archive_entry_filetype(entry);
    // Checked apart from the type, because a hard link can carry the type of a regular file.
    const bool link = archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr;
    return (type == AE_IFREG || type == AE_IFDIR) && !link;
}

wxString LibArchiveEntryName(archive_entry* entry)
{
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return wxString::FromUTF8(utf8);
    // Falls back to the stored bytes when there is no UTF-8 form; an entry without a name gives an
    // empty string.
    const char* raw = archive_entry_pathname(entry);
    return raw ? wxString::FromUTF8(raw) : wxString();
}
