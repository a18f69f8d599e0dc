#pragma once
// Replaces a file so that a crash, a kill or a full disk at any moment leaves either the
// old file or the new one, never a mix: the content goes to a temporary file in the same
// folder, which is flushed to disk and renamed over the target, and the folder is
// flushed after the rename. On failure the temporary file is removed; those a killed
// process left behind are removed by RemoveStaleTemporaries.
#include <functional>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include <wx/string.h>

struct AtomicWriteOptions {
    // Where the file being replaced is kept (empty: it is not kept).
    wxString backupPath;
    // The permissions of a new file; a replaced file keeps its own.
    mode_t newFileMode = 0600;
};

class AtomicFileWriter {
public:
    // Fills the temporary file, open as descriptor and named temporaryPath (libraries
    // that open files by name may write it by name); false stops the write.
    using Fill = std::function<bool(int descriptor, const wxString& temporaryPath)>;

    // Writes bytes as path. On failure the target is untouched, the temporary file is
    // gone, reason (when given) says what went wrong and errno tells the same.
    static bool Write(const wxString& path, std::string_view bytes, const AtomicWriteOptions& options = {},
                      wxString* reason = nullptr);
    // The same with content that fill writes.
    static bool WriteWith(const wxString& path, const Fill& fill, const AtomicWriteOptions& options = {},
                          wxString* reason = nullptr);
    // One file of a group written together.
    struct GroupFile {
        wxString path;
        Fill fill;
        AtomicWriteOptions options;
    };
    // Writes files that belong together: every one goes to its temporary file first,
    // then they are renamed onto their targets in the order given, so that the last
    // appears only with all the others in place. A kill between two renames leaves the
    // temporary files of the later ones, which RemoveStaleTemporaries reports. On
    // failure the temporary files are gone; files renamed before the failure stay.
    static bool WriteGroup(const std::vector<GroupFile>& files, wxString* reason = nullptr);
    // Writes all of bytes to descriptor (for fills); false with errno set on failure.
    static bool WriteAll(int descriptor, std::string_view bytes);
    // Writes all of bytes through writeSome, a write(2)-like call that may take only a
    // part; false with errno set on failure, a write that takes nothing counting as a
    // full disk.
    using WriteSome = std::function<ssize_t(const char* data, size_t size)>;
    static bool WriteFully(std::string_view bytes, const WriteSome& writeSome);
    // Removes the temporary files of writes in folder whose process no longer runs;
    // how many. unfinished (when given) receives the paths they were to become.
    static int RemoveStaleTemporaries(const wxString& folder, std::vector<wxString>* unfinished = nullptr);
    // Replaces rename(2) for tests that make the last step fail; null restores it.
    using RenameFunction = std::function<int(const char* from, const char* to)>;
    static void SetRenameFunction(RenameFunction rename);
};
