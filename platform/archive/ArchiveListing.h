#pragma once
// The entries of an archive, read once when the listing opens and then walked with
// First and Next. Names are reported as stored: callers check them before use.
// Copies share the entries read, so a listing can be handed on without copying them.
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

// One entry of a listing.
struct PackageEntryInfo {
    wxString name;
    int64_t size = 0;
    bool isFolder = false;
    // A plain file or folder: not a link, a device or another special entry.
    bool isPlain = true;
};

// Adds an entry's claimed size to total; false (total unchanged) when the size is
// negative or the sum would overflow.
bool AddClaimedSize(int64_t& total, int64_t size);

class ArchiveListing {
public:
    // ArchiveOk, or the code of why the archive cannot be listed (error has the detail).
    int Open(const wxString& archivePath, wxString& error);
    bool First(PackageEntryInfo& info);
    bool Next(PackageEntryInfo& info);
    // Every entry, in the archive's order.
    const std::vector<PackageEntryInfo>& Entries() const { return *m_entries; }

private:
    // Never changed once read: Open reads into a new vector.
    std::shared_ptr<const std::vector<PackageEntryInfo>> m_entries = std::make_shared<std::vector<PackageEntryInfo>>();
    size_t m_next = 0;
};
