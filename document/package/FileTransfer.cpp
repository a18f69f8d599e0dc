/*
 * Copies and moves files through POSIX descriptors. A move first tries a link or a rename, which
 * carries no data, and falls back to the same copy routine that plain copies use. The open flags
 * passed down decide whether an existing destination makes the copy fail or is truncated.
 */
#include "document/package/FileTransfer.h"

#include "platform/files/PathHelpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

std::string Native(const wxString& path)
{
    return PathBytes(path);
}

// flags decide whether an existing destination is refused (O_EXCL) or replaced.
bool CopyWithFlags(const wxString& source, const wxString& destination, int flags, const TransferProgress& progress)
{
    const int in = open(Native(source).c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info {};
    // The copy takes over the permission bits of the source, and 0644 stands in when they cannot
    // be read.
    const mode_t mode = fstat(in, &info) == 0 ? (info.st_mode & 0777) : 0644;
    const int out = open(Native(destination).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, mode);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = CopyFileContent(in, out, progress);
    // close stands before ok so that it runs even after a failed copy. Its own result counts too,
    // since a write error may surface only there.
    ok = close(out) == 0 && ok;
    close(in);
    if (!ok)
        unlink(Native(destination).c_str());
    return ok;
}

} // namespace

bool CopyFileContent(int in, int out, const TransferProgress& progress)
{
    std::vector<char> buffer(1 << 20);
    int64_t done = 0;
    for (;;) {
        const ssize_t got = read(in, buffer.data(), buffer.size());
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take fewer bytes than asked, so the loop goes on from where it stopped. An
        // interrupted call is repeated and loses nothing.
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = write(out, buffer.data() + written, static_cast<size_t>(got - written));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            written += put;
        }
        done += got;
        if (progress)
            progress(done);
    }
    return fsync(out) == 0;
}

bool MoveFileTo(const wxString& source, const wxString& destination, bool replaceExisting,
                const TransferProgress& progress)
{
    const std::string from = Native(source);
    const std::string to = Native(destination);
    if (!replaceExisting) {
        // link + unlink moves without ever replacing a file that appears meanwhile.
        if (link(from.c_str(), to.c_str()) == 0) {
            unlink(from.c_str());
            return true;
        }
        // Only an existing destination ends the move here. Other link errors, such as a different
        // file system, lead on to the copy.
        if (errno == EEXIST)
            return false;
    } else if (rename(from.c_str(), to.c_str()) == 0) {
        return true;
    }
    struct stat info {};
    if (stat(from.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // O_EXCL keeps the promise of the link above: a destination created in the meantime makes the
    // copy fail.
    const int flags = replaceExisting ? O_TRUNC : O_EXCL;
    if (!CopyWithFlags(source, destination, flags, progress))
        return false;
    // The source goes only after the copy was flushed and closed without error.
    unlink(from.c_str());
    return true;
}

bool CopyFileTo(const wxString& source, const wxString& destination, const TransferProgress& progress)
{
    return CopyWithFlags(source, destination, O_EXCL, progress);
}

int64_t GetFileSize64(const wxString& path)
{
    struct stat info {};
    if (stat(Native(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return static_cast<int64_t>(info.st_size);
}

void RemoveFileIfPresent(const wxString& path)
{
    unlink(Native(path).c_str());
}
