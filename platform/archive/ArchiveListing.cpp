#include "platform/archive/ArchiveListing.h"

#include <archive_entry.h>

#include "platform/archive/ArchiveResult.h"
#include "platform/archive/LibArchiveHandles.h"
#include "platform/archive/ThreadUtf8Locale.h"

int ArchiveListing::Open(const wxString& archivePath, wxString& error)
{
    m_entries.clear();
    m_next = 0;
    const ThreadUtf8Locale utf8Names;
    LibArchiveReader reader = OpenZipReader(archivePath, error);
    if (!reader)
        return ArchiveCannotRead;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while (IsUsableHeader(status = archive_read_next_header(reader.get(), &entry))) {
        PackageEntryInfo info;
        info.name = LibArchiveEntryName(entry);
        info.size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
        info.isFolder = archive_entry_filetype(entry) == AE_IFDIR;
        m_entries.push_back(std::move(info));
    }
    if (status != ARCHIVE_EOF) {
        error = LibArchiveMessage(reader.get(), "damaged");
        m_entries.clear();
        return ArchiveCannotRead;
    }
    return ArchiveOk;
}

bool ArchiveListing::First(PackageEntryInfo& info)
{
    m_next = 0;
    return Next(info);
}

bool ArchiveListing::Next(PackageEntryInfo& info)
{
    if (m_next >= m_entries.size())
        return false;
    info = m_entries[m_next++];
    return true;
}
