#include "platform/handoff/HandOffServer.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/handoff/HandOffClient.h"

namespace {

constexpr int kPollIntervalMs = 100;

} // namespace

HandOffServer::HandOffServer(Handler handler, uid_t allowedUid, std::chrono::milliseconds readTimeout)
    : m_handler(std::move(handler)), m_allowedUid(allowedUid), m_readTimeout(readTimeout)
{
}

HandOffServer::~HandOffServer()
{
    Stop();
}

HandOffServer::StartResult HandOffServer::Start(const wxString& socketPath, wxString* error)
{
    wxString folder = socketPath.BeforeLast('/');
    if (!PrepareHandOffFolder(folder, error))
        return StartResult::Failed;
    sockaddr_un address{};
    if (!MakeSocketAddress(socketPath, &address)) {
        *error = "the hand-off socket path is too long";
        return StartResult::Failed;
    }
    if (IsInstanceRunning(socketPath))
        return StartResult::OtherInstance;
    // Nobody answers: whatever is left there belongs to an instance that died.
    unlink(address.sun_path);
    SocketFd listener = MakeHandOffSocket();
    if (!listener.IsOpen() || bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener.Get(), 8) != 0) {
        *error = wxString::Format("cannot listen on %s: %s", socketPath, std::strerror(errno));
        return StartResult::Failed;
    }
    m_listener = std::move(listener);
    m_socketPath = socketPath;
    m_thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    return StartResult::Listening;
}

void HandOffServer::Stop()
{
    if (!m_thread.joinable())
        return;
    m_thread.request_stop();
    m_thread.join();
    m_listener = SocketFd();
    unlink(m_socketPath.utf8_string().c_str());
}

void HandOffServer::Serve(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        pollfd waiting{m_listener.Get(), POLLIN, 0};
        if (poll(&waiting, 1, kPollIntervalMs) <= 0)
            continue;
        SocketFd connection(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (connection.IsOpen())
            ServeConnection(connection.Get());
    }
}

bool HandOffServer::ServeConnection(int fd) const
{
    if (!PeerHasUid(fd, m_allowedUid))
        return false;
    SetSocketTimeouts(fd, m_readTimeout);
    // One byte more than a whole buffer, so that a longer packet shows as cut.
    uint8_t buffer[CopyDataPacket::kBufferSize + 1];
    msghdr message{};
    iovec part{buffer, sizeof(buffer)};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    const ssize_t received = recvmsg(fd, &message, 0);
    if (received <= 0)
        return false;
    const auto packet = (message.msg_flags & MSG_TRUNC) != 0
                            ? std::nullopt
                            : CopyDataPacket::Parse({buffer, static_cast<size_t>(received)});
    const bool taken = packet && m_handler(*packet);
    const uint8_t answer = taken ? 1 : 0;
    send(fd, &answer, 1, MSG_NOSIGNAL);
    return taken;
}
