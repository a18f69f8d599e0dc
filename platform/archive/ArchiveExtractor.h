#pragma once
// One extract run of an engine. The archive is checked whole before anything is
// written: an absolute name, a ".." component, a link or a device entry refuses the
// archive. Files are then written below the extract folder without following any
// link found there; a file that exists is replaced through a temporary name, so a
// failed entry leaves it intact. Each entry goes below the folder the engine names for
// it, which is the extract folder unless the entry was given its own.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

#include <wx/string.h>

#include "platform/archive/ArchiveListing.h"
#include "platform/files/UniqueFd.h"

class ArchiveEngine;

class ArchiveExtractor {
public:
    explicit ArchiveExtractor(ArchiveEngine& engine) : m_engine(engine) {}
    int Run();

    // Replaces pwrite(2) for tests that make a write run out of space; null restores it.
    using WriteFunction = std::function<ssize_t(int fd, const void* data, size_t size, off_t offset)>;
    static void SetWriteFunction(WriteFunction write);

private:
    // The total size of the entries; false when the archive must be refused.
    bool CheckEntries(int& result, int64_t& totalBytes);
    int WriteEntries(int64_t totalBytes);
    // The descriptor of a folder entries are written below, created when missing and
    // opened once per run; -1 (with the failure detail set) when it cannot be used.
    int OpenRoot(const wxString& folder);
    // Writes one file entry of claimed bytes into the open folder; ArchiveOk unless the
    // run must stop (a full disk stops it: what follows would not fit either).
    int WriteEntry(struct archive* reader, int64_t claimed, int folderFd, const wxString& name,
                   const std::string& finalName, int64_t& bytesDone, int64_t totalBytes);

    ArchiveEngine& m_engine;
    bool m_warned = false;
    ArchiveListing m_listing;    // the entries checked, in the archive's order
    std::vector<const wxString*> m_rootOfEntry; // by entry: the engine's folder it goes below, or null
    size_t m_entriesToRead = 0;  // up to the last entry the run writes, found by the check
    std::map<const wxString*, UniqueFd> m_roots; // by the engine's folder it was opened for
};
