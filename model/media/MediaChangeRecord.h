#pragma once
// Changes of media files on disk as the model handles them, and one changed file
// applied to the item that uses it.
#include "platform/shell/FolderWatcher.h"

#include <cstdint>

#include <wx/string.h>

class TimelineItem;

// The values are those the program has always stored for these changes.
enum class MediaChangeKind : int {
    None = 0,
    Renamed = 0x1,
    Deleted = 0x4,
    Attributes = 0x800,
    FolderUpdated = 0x1000,
    Updated = 0x2000,
    FolderRenamed = 0x20000,
};

struct MediaChangeRecord {
    int stream = 0;
    int itemId = -1;
    int width = 0;
    int height = 0;
    int hasAudio = 0;
    int64_t start = 0;
    int64_t end = 0;
    int64_t mediaDuration = 0;
    wxString path;
    TimelineItem* item = nullptr;
};

// The model's change kind for a change the folder watcher saw. A file that appears
// again (saved by delete-then-rename) is probed like an updated one.
inline MediaChangeKind ToMediaChangeKind(FolderChangeKind kind)
{
    switch (kind) {
    case FolderChangeKind::Renamed: return MediaChangeKind::Renamed;
    case FolderChangeKind::Deleted: return MediaChangeKind::Deleted;
    case FolderChangeKind::Created:
    case FolderChangeKind::Written: return MediaChangeKind::Updated;
    case FolderChangeKind::FolderChanged: return MediaChangeKind::FolderRenamed;
    }
    return MediaChangeKind::None;
}
