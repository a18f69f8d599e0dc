/*
 * Connects to the running instance's socket, sends one packet and turns the one-byte answer into a
 * result. A failed connection counts as no instance; trouble after that counts as Failed, so
 * callers can tell the two apart.
 */
#include "platform/handoff/HandOffClient.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/handoff/HandOffSocket.h"

namespace {

SocketFd Connect(const wxString& socketPath)
{
    sockaddr_un address{};
    if (!MakeSocketAddress(socketPath, &address))
        return SocketFd();
    SocketFd socket = MakeHandOffSocket();
    if (socket.IsOpen() && connect(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        return SocketFd();
    return socket;
}

} // namespace

HandOffResult SendHandOff(const wxString& socketPath, const CopyDataPacket& packet, std::chrono::milliseconds timeout)
{
    SocketFd socket = Connect(socketPath);
    if (!socket.IsOpen())
        return HandOffResult::NoInstance;
    // The folder is private already; the peer check also keeps a packet from a
    // listener that is not this user's.
    if (!PeerHasUid(socket.Get(), getuid()))
        return HandOffResult::Failed;
    SetSocketTimeouts(socket.Get(), timeout);
    const std::vector<uint8_t> bytes = packet.ToBytes();
    // MSG_NOSIGNAL makes a listener that has gone away an error here instead of a SIGPIPE that
    // would end this process.
    if (send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
        return HandOffResult::Failed;
    uint8_t answer = 0;
    if (recv(socket.Get(), &answer, 1, 0) != 1)
        return HandOffResult::Failed;
    // Any answer byte other than 1 means refused.
    return answer == 1 ? HandOffResult::Taken : HandOffResult::Refused;
}

bool IsInstanceRunning(const wxString& socketPath)
{
    // The connection closes again at once, with no packet sent.
    return Connect(socketPath).IsOpen();
}
