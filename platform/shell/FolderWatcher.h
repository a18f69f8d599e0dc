#pragma once
// Watches folders for files that are created, deleted, renamed or written and closed,
// so that the editor can carry the change into the items that use them. Built on
// inotify; Poll hands the changes over on the caller's thread.
#include "platform/base/HResult.h"

#include <chrono>
#include <map>
#include <vector>

#include <wx/string.h>

enum class FolderChangeKind {
    Created,
    Deleted,
    Renamed,  // path is the old name, newPath the new one
    Written,  // closed after writing
    FolderChanged, // a watched folder itself went away or was renamed
};

struct FolderChange {
    FolderChangeKind kind;
    wxString path;
    wxString newPath;
    // Created by a move from outside the watched folders: the file is complete, and
    // no close-write follows.
    bool movedIn = false;
};

class FolderWatcher {
public:
    FolderWatcher();
    ~FolderWatcher();
    FolderWatcher(const FolderWatcher&) = delete;
    FolderWatcher& operator=(const FolderWatcher&) = delete;

    // Watches the files directly inside folder; E_FAIL when it cannot be watched.
    HResult AddFolder(const wxString& folder);
    void RemoveFolder(const wxString& folder);
    // Waits up to timeout for changes and returns those that arrived, oldest first. A
    // file moved out of the watched folders reads as deleted, one moved in as created.
    std::vector<FolderChange> Poll(std::chrono::milliseconds timeout);
    // The descriptor to wait on in an event loop; -1 when watching is unavailable.
    int GetDescriptor() const { return m_fd; }

private:
    void ReadEvents(std::vector<FolderChange>* out);

    int m_fd = -1;
    std::map<int, wxString> m_folders; // watch descriptor -> folder with separator
    // A moved-from name waits for its moved-to partner (same cookie) in the same read.
    std::map<uint32_t, wxString> m_pendingMoves;
};
