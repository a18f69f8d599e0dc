// The engine's own texts for its result codes.
#include "platform/archive/ArchiveEngine.h"

namespace {

// Covers results of a whole run as well as problems with one entry, so the texts name no file
// themselves. A code without a case gets the default text, so the result is never null.
const char* CodeText(int code)
{
    switch (code) {
    case ArchiveOk: return "The operation completed.";
    case ArchiveSameFileTwice: return "The file was listed twice and is stored once.";
    case ArchiveCannotCreate: return "The archive file cannot be created.";
    case ArchiveCannotRead: return "The file is not a readable zip archive.";
    case ArchiveWriteFailed: return "Writing the archive failed.";
    case ArchiveNotConfigured: return "No archive file or target folder was given.";
    case ArchiveUnsafeEntry: return "The archive holds an entry that would be written outside its folder, or a link.";
    case ArchiveCancelled: return "The operation was cancelled.";
    case ArchiveSourceUnreadable: return "The file cannot be read.";
    case ArchiveCannotWriteFile: return "The file cannot be written.";
    case ArchiveDuplicateName: return "Another file is already stored under this name.";
    case ArchiveClaimsTooMuch: return "The sizes the archive claims for its files add up to more than can be unpacked.";
    case ArchiveEntryOverrun: return "A file of the archive holds more data than its size claims; unpacking was stopped.";
    case ArchiveChangedSinceCheck: return "The archive changed while it was unpacked; unpacking was stopped.";
    case ArchiveFinishedWithWarnings: return "The operation completed with warnings.";
    case ArchiveDiskFull: return "The disk is full: a file of the archive does not fit on it.";
    default: return "Unknown archive error.";
    }
}

} // namespace

wxString ArchiveEngine::ErrorText(int kind, int code) const
{
    wxString text = CodeText(code);
    // The detail belongs to the latest failure recorded, not to the code passed in, so ask before
    // another run clears it. With the detail "a.txt", ArchiveCannotRead gives "The file is not a
    // readable zip archive. (a.txt)". Other kinds get the bare text; for an entry error the name
    // travels in the event instead.
    if (kind == ArchiveErrorOfRun && !m_failureDetail.empty())
        text << " (" << m_failureDetail << ")";
    return text;
}
