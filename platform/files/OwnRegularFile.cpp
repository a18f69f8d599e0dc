/*
 * Opens first and then judges the open descriptor with fstat, so the status in info belongs to the
 * very file the caller reads.
 */
#include "platform/files/OwnRegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/files/PathHelpers.h"

int OpenOwnRegularFile(const wxString& path, struct stat* info)
{
    const int fd = ::open(PathBytes(path).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode) || info->st_uid != ::geteuid()) {
        ::close(fd);
        // Set after close, which may change errno itself.
        errno = EPERM;
        return -1;
    }
    return fd;
}
