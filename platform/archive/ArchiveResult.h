#pragma once
// Result codes and events of the archive engine. The codes are fixed: callers store
// and compare them (0 and ArchiveFinishedWithWarnings are success, ArchiveCancelled
// is the user's cancellation, anything else an error with a text).
#include <wx/string.h>

class ArchiveEngine;

enum ArchiveResultCode : int {
    ArchiveOk = 0,
    // The same file was added twice; the second is skipped. Not worth a warning.
    ArchiveSameFileTwice = 0x13E,
    ArchiveCannotCreate = 0x201,      // the archive file could not be created
    ArchiveCannotRead = 0x202,        // not a zip archive, damaged, or unreadable
    ArchiveWriteFailed = 0x203,       // writing the archive failed part way
    ArchiveNotConfigured = 0x204,     // no archive path, or no extract folder
    ArchiveUnsafeEntry = 0x205,       // a name that leaves the extract folder, or a link
    ArchiveCancelled = 0x206,
    ArchiveSourceUnreadable = 0x207,  // a file to store cannot be read
    ArchiveCannotWriteFile = 0x208,   // an extracted file cannot be written
    ArchiveDuplicateName = 0x209,     // two different files would get one entry name
    ArchiveClaimsTooMuch = 0x20A,     // the entries' sizes add up past what can be counted
    ArchiveEntryOverrun = 0x20B,      // an entry holds more data than its size claims
    ArchiveChangedSinceCheck = 0x20C, // the archive no longer holds the entries checked
    ArchiveFinishedWithWarnings = 0x20E,
    ArchiveDiskFull = 0x20F,          // an extracted file did not fit on its disk
};

constexpr bool IsArchiveSuccess(int code) { return code == ArchiveOk || code == ArchiveFinishedWithWarnings; }

// What the callback is told while a run goes on.
enum ArchiveEventKind : int {
    ArchiveEventArchiveError = 6,
    ArchiveEventProgress = 10,
    ArchiveEventFinished = 12,
    ArchiveEventEntryError = 17,
};

// Which list of texts ArchiveGetErrorText reads a code from.
enum ArchiveErrorKind : int {
    ArchiveErrorOfRun = 0,
    ArchiveErrorOfEntry = 1,
    ArchiveErrorOfArchive = 2,
};

struct ArchiveEventInfo {
    ArchiveEngine* engine = nullptr;
    int percent = 0;    // progress: 0 to 100
    wxString name;      // entry or archive errors: the entry or archive concerned
    int code = 0;       // entry or archive errors: an ArchiveResultCode
};
