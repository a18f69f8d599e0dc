/*
 * Replaces a file in steps: write a temporary beside it, flush it, keep the old file as a backup,
 * rename, then flush the folder. An error before or at the rename deletes the temporary and is
 * reported; later ones are ignored, as the new file is already in place. Left-over temporaries are
 * recognised by the process id in their names.
 */
#include "document/SafeFileWriter.h"

#include "document/ProjectFormat.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Temporary files are named ".<target name>.<pid>.<random>.fwtmp", so that the owner
// of a left-over one can be told apart from a save still running.
const std::string kTemporarySuffix = ".fwtmp";

// Empty unless a replacement was set, in which case it takes the place of std::rename.
SafeFileWriter::RenameFunction& RenameHook()
{
    static SafeFileWriter::RenameFunction hook;
    return hook;
}

int RenameFile(const char* from, const char* to)
{
    return RenameHook() ? RenameHook()(from, to) : std::rename(from, to);
}

wxString ErrorText(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

// write may take only part of the data: if 4 of 10 bytes go out, the next round sends the other 6
// from offset 4. A call interrupted by a signal is simply repeated.
bool WriteAll(int descriptor, const char* data, size_t size, int* error)
{
    for (size_t done = 0; done < size;) {
        const ssize_t written = ::write(descriptor, data + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so it is reported as a full disk to give the caller a
        // reason.
        if (written <= 0) {
            *error = written < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself last through a power loss, since the new name is stored in the folder
// and not in the file.
void SyncFolder(const fs::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Keeps the current target as the backup: a hard link costs nothing and survives the
// rename; where links are not possible, a copy.
void KeepBackup(const fs::path& target, const fs::path& backup)
{
    std::error_code error;
    if (!fs::exists(target, error))
        return;
    // The old backup has to go first, because a hard link cannot be created over an existing name.
    fs::remove(backup, error);
    fs::create_hard_link(target, backup, error);
    if (error)
        fs::copy_file(target, backup, fs::copy_options::overwrite_existing, error);
}

} // namespace

wxString SafeFileWriter::BackupPathOf(const wxString& path)
{
    return path + ProjectFormat::BackupSuffix;
}

bool SafeFileWriter::Write(const wxString& path, const wxString& text, wxString* reason)
{
    const fs::path target(path.utf8_string());
    // A path ending in a slash names a folder, not a file.
    if (target.filename().empty()) {
        *reason = ErrorText(EISDIR);
        return false;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The same folder means the same file system, which rename needs. Saving "film.txt" as process
    // 412 gives a name like ".film.txt.412.AbC123.fwtmp".
    std::string temporary = (folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) +
                                       ".XXXXXX" + kTemporarySuffix))
                                .string();
    // Replaces the X characters in place, so temporary holds the real file name afterwards. The
    // suffix length tells it where they end.
    const int descriptor = ::mkstemps(temporary.data(), static_cast<int>(kTemporarySuffix.size()));
    if (descriptor < 0) {
        *reason = ErrorText(errno);
        return false;
    }
    const wxScopedCharBuffer utf8 = text.utf8_str();
    int error = 0;
    bool written = WriteAll(descriptor, utf8.data(), utf8.length(), &error);
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on an incomplete file.
    if (written && ::fsync(descriptor) != 0) {
        error = errno;
        written = false;
    }
    // The file is closed in any case, but an earlier error is kept as the one to report.
    if (::close(descriptor) != 0 && written) {
        error = errno;
        written = false;
    }
    if (written) {
        // Keep the permissions of the file being replaced.
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0)
            ::chmod(temporary.c_str(), old.st_mode & 07777);
        // Done only once the new text is complete on disk, so a failed write leaves the previous
        // backup alone.
        KeepBackup(target, fs::path(BackupPathOf(path).utf8_string()));
        if (RenameFile(temporary.c_str(), target.c_str()) != 0) {
            error = errno;
            written = false;
        }
    }
    // An error of 0 is possible when a replaced rename fails without setting errno; EIO stands in
    // then.
    if (!written) {
        ::unlink(temporary.c_str());
        *reason = ErrorText(error ? error : EIO);
        return false;
    }
    SyncFolder(folder);
    return true;
}

int SafeFileWriter::RemoveStaleTemporaries(const wxString& folder)
{
    int removed = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(folder.utf8_string()), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= kTemporarySuffix.size() + 1 || name[0] != '.' ||
            name.compare(name.size() - kTemporarySuffix.size(), kTemporarySuffix.size(), kTemporarySuffix) != 0)
            continue;
        // ".<name>.<pid>.XXXXXX.fwtmp": the pid is the third field from the end.
        const size_t randomDot = name.rfind('.', name.size() - kTemporarySuffix.size() - 1);
        // In ".film.txt.412.AbC123.fwtmp" the first search finds the dot before "AbC123" and this
        // one the dot before "412". Searching from the end lets the target name contain dots
        // itself.
        const size_t pidDot = randomDot == std::string::npos || randomDot == 0 ? std::string::npos
                                                                              : name.rfind('.', randomDot - 1);
        if (pidDot == std::string::npos)
            continue;
        // Reading stops at the dot after the number; text that is no number gives 0.
        const long pid = std::strtol(name.c_str() + pidDot + 1, nullptr, 10);
        // Signal 0 only tests whether the process exists, and EPERM means that it does but belongs
        // to another user. Ids of 0 or less are kept out because kill would address process
        // groups.
        const bool running = pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (running)
            continue;
        // Counts only files really deleted, not those that failed or were already gone.
        if (fs::remove(entry.path(), error))
            ++removed;
    }
    return removed;
}

void SafeFileWriter::SetRenameFunction(RenameFunction rename)
{
    RenameHook() = std::move(rename);
}
