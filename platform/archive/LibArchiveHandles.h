#pragma once
// Owning handles for libarchive's reader and writer, freed on every path.
#include <memory>

#include <archive.h>
#include <wx/string.h>

struct LibArchiveReadFree {
    void operator()(archive* handle) const { archive_read_free(handle); }
};
struct LibArchiveWriteFree {
    void operator()(archive* handle) const { archive_write_free(handle); }
};
using LibArchiveReader = std::unique_ptr<archive, LibArchiveReadFree>;
using LibArchiveWriter = std::unique_ptr<archive, LibArchiveWriteFree>;

// A reader of the zip archive at path, or null with error filled.
LibArchiveReader OpenZipReader(const wxString& path, wxString& error);

// libarchive's last message for handle, or the fallback when it has none.
wxString LibArchiveMessage(archive* handle, const char* fallback);

// True for a header that can be used: a warning only says that a name does not fit
// the process's locale, and names are read as UTF-8 anyway.
inline bool IsUsableHeader(int status) { return status == ARCHIVE_OK || status == ARCHIVE_WARN; }

// A plain file or folder entry: not a link, device or other special file.
bool IsPlainEntry(archive_entry* entry);

// The entry's name as UTF-8 text, whatever the archive's own charset was.
wxString LibArchiveEntryName(archive_entry* entry);
