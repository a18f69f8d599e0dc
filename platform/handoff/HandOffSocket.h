#pragma once
// The private socket of the running instance: a sequenced-packet Unix-domain socket
// in a folder only the user can enter. One connection carries one packet and a
// one-byte answer (1 taken, 0 refused).
#include <chrono>

#include <sys/types.h>

#include <wx/string.h>

// $XDG_RUNTIME_DIR/framewright/handoff.sock; without XDG_RUNTIME_DIR, a folder of
// the user's own under the temporary folder.
wxString GetHandOffSocketPath();

// Makes sure the socket's folder exists, is a real folder owned by the user and open
// to nobody else (mode 0700 is set when it is looser); false with a reason otherwise.
bool PrepareHandOffFolder(const wxString& folder, wxString* error);

// Owns one file descriptor.
class SocketFd {
public:
    explicit SocketFd(int fd = -1) : m_fd(fd) {}
    ~SocketFd();
    SocketFd(SocketFd&& other) noexcept : m_fd(other.Release()) {}
    SocketFd& operator=(SocketFd&& other) noexcept;
    SocketFd(const SocketFd&) = delete;
    SocketFd& operator=(const SocketFd&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    int Release();

private:
    int m_fd;
};

// A new sequenced-packet Unix-domain socket, close-on-exec.
SocketFd MakeHandOffSocket();
// Fills a socket address for path; false when the path is too long for one.
bool MakeSocketAddress(const wxString& path, struct sockaddr_un* address);
// Send and receive time-outs of a connected socket.
void SetSocketTimeouts(int fd, std::chrono::milliseconds timeout);
// Whether the process at the other end of a connected socket runs as uid.
bool PeerHasUid(int fd, uid_t uid);
