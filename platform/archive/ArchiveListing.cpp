/*
 * Reads all headers of a zip archive into memory in one go, then hands the entries out by an
 * index, so walking them no longer touches the file. Open gathers the entries in a local vector
 * and publishes it only at the end of the archive, so a failed Open leaves an empty listing and
 * not a part of one.
 */
#include "platform/archive/ArchiveListing.h"

#include <archive_entry.h>

#include "platform/archive/ArchiveResult.h"
#include "platform/archive/LibArchiveHandles.h"
#include "platform/archive/ThreadUtf8Locale.h"

bool AddClaimedSize(int64_t& total, int64_t size)
{
    int64_t sum = 0;
    // The sum goes into a local because the builtin stores the wrapped value even when it reports
    // an overflow.
    if (size < 0 || __builtin_add_overflow(total, size, &sum))
        return false;
    total = sum;
    return true;
}

int ArchiveListing::Open(const wxString& archivePath, wxString& error)
{
    // A new vector and not a clear, since copies of this listing may still share the old one.
    m_entries = std::make_shared<std::vector<PackageEntryInfo>>();
    m_next = 0;
    // Must outlive the loop below, where libarchive converts the names.
    const ThreadUtf8Locale utf8Names;
    LibArchiveReader reader = OpenZipReader(archivePath, error);
    if (!reader)
        return ArchiveCannotRead;
    auto entries = std::make_shared<std::vector<PackageEntryInfo>>();
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while (IsUsableHeader(status = archive_read_next_header(reader.get(), &entry))) {
        PackageEntryInfo info;
        info.name = LibArchiveEntryName(entry);
        info.size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
        info.isFolder = archive_entry_filetype(entry) == AE_IFDIR;
        info.isPlain = IsPlainEntry(entry);
        entries->push_back(std::move(info));
    }
    // The loop stops at the first status that is neither OK nor a warning; only ARCHIVE_EOF means
    // that all headers were read.
    if (status != ARCHIVE_EOF) {
        error = LibArchiveMessage(reader.get(), "damaged");
        return ArchiveCannotRead;
    }
    m_entries = std::move(entries);
    return ArchiveOk;
}

bool ArchiveListing::First(PackageEntryInfo& info)
{
    m_next = 0;
    return Next(info);
}

bool ArchiveListing::Next(PackageEntryInfo& info)
{
    if (m_next >= m_entries->size())
        return false;
    info = (*m_entries)[m_next++];
    return true;
}
