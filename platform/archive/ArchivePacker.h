#pragma once
// One pack run of an engine: writes its files into a new zip archive beside the
// target and renames it over the target only when the archive is complete.
#include <cstdint>
#include <vector>

#include <wx/string.h>

class ArchiveEngine;

class ArchivePacker {
public:
    explicit ArchivePacker(ArchiveEngine& engine) : m_engine(engine) {}
    int Run();

private:
    struct PlannedEntry {
        wxString sourcePath;
        wxString entryName;
        int64_t size = 0;
    };

    // The entries to write, after skipping unreadable and doubled files.
    std::vector<PlannedEntry> PlanEntries();
    wxString SourcePathOf(const wxString& path) const;
    wxString EntryNameOf(const wxString& sourcePath, const wxString& givenName) const;
    int WriteArchive(const wxString& tempPath, const std::vector<PlannedEntry>& entries);

    ArchiveEngine& m_engine;
    bool m_warned = false;
};
