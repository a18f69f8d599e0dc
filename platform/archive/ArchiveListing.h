#pragma once
// The entries of an archive, read once when the listing opens and then walked with
// First and Next. Names are reported as stored: callers check them before use.
#include <cstdint>
#include <vector>

#include <wx/string.h>

// One entry of a listing.
struct PackageEntryInfo {
    wxString name;
    int64_t size = 0;
    bool isFolder = false;
};

class ArchiveListing {
public:
    // ArchiveOk, or the code of why the archive cannot be listed (error has the detail).
    int Open(const wxString& archivePath, wxString& error);
    bool First(PackageEntryInfo& info);
    bool Next(PackageEntryInfo& info);

private:
    std::vector<PackageEntryInfo> m_entries;
    size_t m_next = 0;
};
