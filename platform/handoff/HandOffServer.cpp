/*
 * Runs the receiving end of the hand-off on one background thread. Start claims the socket path
 * and launches Serve, which polls the listener together with the connections that Accept has
 * queued. AnswerPacket reads a packet, asks the handler and sends back one byte. The queue is
 * local to Serve and therefore needs no lock; the listener is set before the thread starts and
 * closed after it is joined.
 */
#include "platform/handoff/HandOffServer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/handoff/HandOffClient.h"

namespace {

// The stop token does not wake poll, so this bounds how long a stop request can go unnoticed in
// it.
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
    // This probe must come before the unlink below, which would otherwise take the socket file
    // away from a running instance.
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
    // Both members are set before the thread exists, because Serve reads the listener without a
    // lock.
    m_listener = std::move(listener);
    m_socketPath = socketPath;
    m_thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    return StartResult::Listening;
}

void HandOffServer::Stop()
{
    // Not joinable means never started or already stopped. Returning here also keeps a server that
    // met another instance from deleting that instance's socket file.
    if (!m_thread.joinable())
        return;
    m_thread.request_stop();
    // Joining comes before closing, so the thread never polls a descriptor number that has been
    // closed and perhaps reused.
    m_thread.join();
    m_listener = SocketFd();
    unlink(m_socketPath.utf8_string().c_str());
}

void HandOffServer::Serve(std::stop_token stop)
{
    std::vector<Waiting> waiting;
    std::vector<pollfd> watched;
    while (!stop.stop_requested()) {
        // Entry 0 is the listener, so waiting[i] is watched at i + 1.
        watched.assign(1, pollfd{m_listener.Get(), POLLIN, 0});
        auto wake = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPollIntervalMs);
        for (const Waiting& connection : waiting) {
            watched.push_back({connection.connection.Get(), POLLIN, 0});
            wake = std::min(wake, connection.deadline);
        }
        // Rounding up avoids spinning: with 0.4 ms left, truncation would give poll a zero
        // time-out over and over. The clamp below matters because a negative time-out makes poll
        // wait without end.
        const auto untilWake =
            std::chrono::ceil<std::chrono::milliseconds>(wake - std::chrono::steady_clock::now()).count();
        if (poll(watched.data(), watched.size(), static_cast<int>(std::max<int64_t>(untilWake, 0))) < 0)
            continue;
        const auto now = std::chrono::steady_clock::now();
        // Newest first, so that erasing leaves the places of those still to look at.
        for (size_t index = waiting.size(); index-- > 0;) {
            // A packet that has arrived is answered even when its deadline has passed. A hang-up
            // also comes here, and the read then finds nothing.
            if ((watched[index + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
                AnswerPacket(waiting[index].connection.Get());
            else if (now < waiting[index].deadline)
                continue;
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(index));
        }
        // New connections are taken last, since changing the queue earlier would break its match
        // with the watched entries.
        if ((watched[0].revents & POLLIN) != 0)
            Accept(waiting);
    }
}

void HandOffServer::Accept(std::vector<Waiting>& waiting) const
{
    SocketFd connection(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!connection.IsOpen() || !PeerHasUid(connection.Get(), m_allowedUid))
        return;
    // Every waiting connection has sent nothing yet (a packet is answered as it
    // arrives): when they fill the queue, the one silent longest goes, so that a
    // program holding connections open cannot lock a real sender out.
    if (waiting.size() >= kMostWaitingConnections)
        waiting.erase(waiting.begin());
    // Appending with a fixed time-out keeps the longest-waiting connection at the front, where the
    // eviction above takes it.
    waiting.push_back({std::move(connection), std::chrono::steady_clock::now() + m_readTimeout});
}

bool HandOffServer::ServeConnection(int fd) const
{
    if (!PeerHasUid(fd, m_allowedUid))
        return false;
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(m_readTimeout.count())) <= 0)
        return false;
    return AnswerPacket(fd);
}

bool HandOffServer::AnswerPacket(int fd) const
{
    // One byte more than a whole buffer, so that a longer packet shows as cut.
    uint8_t buffer[CopyDataPacket::kBufferSize + 1];
    msghdr message{};
    iovec part{buffer, sizeof(buffer)};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    // A sequenced-packet socket keeps packet bounds, so one read gives one packet. Zero means that
    // the peer closed or sent nothing; no answer goes back.
    const ssize_t received = recvmsg(fd, &message, MSG_DONTWAIT);
    if (received <= 0)
        return false;
    const auto packet = (message.msg_flags & MSG_TRUNC) != 0
                            ? std::nullopt
                            : CopyDataPacket::Parse({buffer, static_cast<size_t>(received)});
    // An unreadable packet skips the handler but is still answered with 0. The handler runs here,
    // so other connections wait until it returns.
    const bool taken = packet && m_handler(*packet);
    const uint8_t answer = taken ? 1 : 0;
    // Without MSG_NOSIGNAL, a sender that has already gone would raise SIGPIPE, which ends the
    // process by default.
    send(fd, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    return taken;
}
