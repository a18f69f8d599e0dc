#pragma once
// Moving and copying whole files for the package and media-copy operations, with
// progress for the copy. Moves fall back to copy and delete across file systems.
#include <cstdint>
#include <functional>

#include <wx/string.h>

// Bytes of the current file transferred so far.
using TransferProgress = std::function<void(int64_t bytesDone)>;

// Moves source to destination; an existing destination is replaced only when asked.
bool MoveFileTo(const wxString& source, const wxString& destination, bool replaceExisting,
                const TransferProgress& progress = {});
// Copies source to destination, never over an existing file. A partial copy is removed.
bool CopyFileTo(const wxString& source, const wxString& destination, const TransferProgress& progress = {});
// Copies what is left to read from descriptor in to out and flushes out to disk;
// false on a read or write error.
bool CopyFileContent(int in, int out, const TransferProgress& progress = {});
// The file's size; -1 when it cannot be read.
int64_t GetFileSize64(const wxString& path);
// Deletes the file when there is one; a missing file is no error.
void RemoveFileIfPresent(const wxString& path);
