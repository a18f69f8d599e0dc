#pragma once
// One file of the media library: its path, media kind and group, and the facts that
// the details view shows (read in the background, so they arrive after the entry).
// Entries are named by a sequence id that is never reused in a run, so a late answer
// for a removed entry finds nothing instead of another entry.
#include <cstdint>

#include <wx/string.h>

#include "platform/media/probe/MediaKind.h"

struct MediaFileEntry {
    // The groups by media kind, in the order of their ids.
    enum Group : int { Video, Audio, Picture, Catalogued, Recording, Object, GroupCount };

    uint64_t id = 0;
    wxString path;
    wxString name; // shown: the file name
    MediaKind kind = MediaKind::Unsupported;
    uint64_t fileSize = 0;
    int width = 0;
    int height = 0;
    double durationSeconds = 0.0;
    bool factsRead = false;
    wxString sizeText;
    wxString dimensionsText;
    wxString durationText;

    // A kind not read yet counts with the videos.
    int GetGroup() const { return GroupOfKind(kind) < 0 ? Video : GroupOfKind(kind); }
    // The group's heading, which is also the kind's name (sort by type).
    wxString GetKindText() const { return GroupHeading(GetGroup()); }

    // The group of a kind the library keeps; -1 for the kinds it refuses.
    static int GroupOfKind(MediaKind kind);
    static wxString GroupHeading(int group);
};

// The facts the background reader finds for an entry.
struct MediaFileFactsRead {
    uint64_t id = 0;
    MediaKind kind = MediaKind::Unsupported; // Unsupported: the file is missing or unreadable
    int width = 0;
    int height = 0;
    int64_t duration = 0; // 100-ns units
    uint64_t fileSize = 0; // 0 for a missing file
};

// A new entry for path of kind: its name; the size and the rest are left to the reader.
MediaFileEntry MakeMediaFileEntry(uint64_t id, const wxString& path, MediaKind kind);
// Takes the facts into entry (the kind only when one was found) and makes its texts.
void ApplyMediaFileFacts(MediaFileEntry& entry, const MediaFileFactsRead& facts);
// The kind a file's extension suggests before its content is read: the program's
// recordings and object files, then common picture, sound and video extensions;
// Unsupported for any other.
MediaKind GuessMediaKind(const wxString& path);
