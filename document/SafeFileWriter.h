#pragma once
// Saves a file so that a crash, a kill or a full disk at any moment leaves either the
// old file or the new one, never a mix: the text goes to a temporary file in the same
// folder, which is flushed to disk and renamed over the target, and the folder is
// flushed after the rename. The previous version is kept beside it as a backup copy.
#include <functional>

#include <wx/string.h>

class SafeFileWriter {
public:
    // Writes text (UTF-8) as path. On failure the target is untouched, the temporary
    // file is gone and reason says what went wrong.
    static bool Write(const wxString& path, const wxString& text, wxString* reason);
    // The backup copy kept for path.
    static wxString BackupPathOf(const wxString& path);
    // Removes the temporary files of saves in folder whose process no longer runs.
    static int RemoveStaleTemporaries(const wxString& folder);
    // Replaces rename(2) for tests that make the last step fail; null restores it.
    using RenameFunction = std::function<int(const char* from, const char* to)>;
    static void SetRenameFunction(RenameFunction rename);
};
