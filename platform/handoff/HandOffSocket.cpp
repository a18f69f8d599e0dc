/*
 * Supplies the pieces both ends of the hand-off build on: the socket path, the private folder,
 * descriptor ownership, addresses and the check of the peer's user. The folder has to be prepared
 * before a socket is bound in it, because its mode and owner keep other users away from the socket
 * file.
 */
#include "platform/handoff/HandOffSocket.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/files/PathHelpers.h"

wxString GetHandOffSocketPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty or relative value counts as unset. The user id keeps users apart in the shared
    // folder: user 1000 gets /tmp/framewright-1000/.
    const wxString folder = runtime && runtime[0] == '/'
                                ? WithTrailingSeparator(wxString::FromUTF8(runtime)) + "framewright/"
                                : wxString::Format("/tmp/framewright-%u/", static_cast<unsigned>(getuid()));
    return folder + "handoff.sock";
}

bool PrepareHandOffFolder(const wxString& folder, wxString* error)
{
    const std::string path = folder.utf8_string();
    // Only the last level is made, so a missing parent fails. A name that already exists is judged
    // by the checks below.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        *error = wxString::Format("cannot make %s: %s", folder, std::strerror(errno));
        return false;
    }
    struct stat info {};
    // lstat reports a symbolic link as a link, so one planted under this name is refused. A
    // trailing slash would make it follow the link.
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
        *error = wxString::Format("%s is not a folder of this user", folder);
        return false;
    }
    // Tests the group and other bits: 0755 leaves 0055 and is tightened, 0700 leaves 0.
    if ((info.st_mode & 0077) != 0 && chmod(path.c_str(), 0700) != 0) {
        *error = wxString::Format("cannot close %s to other users: %s", folder, std::strerror(errno));
        return false;
    }
    return true;
}

SocketFd::~SocketFd()
{
    if (m_fd >= 0)
        close(m_fd);
}

SocketFd& SocketFd::operator=(SocketFd&& other) noexcept
{
    // Without this test, a self-move would close the descriptor and then keep its dead number.
    if (this != &other) {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = other.Release();
    }
    return *this;
}

int SocketFd::Release()
{
    // Leaving -1 behind stops the old owner's destructor from closing a descriptor it gave away.
    return std::exchange(m_fd, -1);
}

SocketFd MakeHandOffSocket()
{
    return SocketFd(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
}

bool MakeSocketAddress(const wxString& path, sockaddr_un* address)
{
    const std::string bytes = path.utf8_string();
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    // Counts UTF-8 bytes, not characters, and leaves room for the terminating zero that the copy
    // below includes.
    if (bytes.size() >= sizeof(address->sun_path))
        return false;
    std::memcpy(address->sun_path, bytes.c_str(), bytes.size() + 1);
    return true;
}

void SetSocketTimeouts(int fd, std::chrono::milliseconds timeout)
{
    timeval value{};
    value.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    // The remainder goes in as microseconds: 1500 ms becomes 1 s and 500000 µs.
    value.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof(value));
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof(value));
}

bool PeerHasUid(int fd, uid_t uid)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    // The kernel records these credentials, not the peer's message. A failed query counts as
    // another user.
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           length == sizeof(credentials) && credentials.uid == uid;
}
