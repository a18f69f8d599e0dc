#pragma once
// The running instance's end of the hand-off: listens on the private socket and,
// on its own thread, reads one packet from each connection of the same user and
// hands it to the handler, whose answer goes back to the sender. Connections wait
// side by side, so one that stays silent delays no other; each is closed when its
// packet has not come within the read time-out, or when the waiting queue is full
// and newer connections come. Connections of other users, and packets that are cut
// short or longer than a whole buffer, are dropped without reaching the handler.
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include <wx/string.h>

#include "platform/handoff/CopyDataPacket.h"
#include "platform/handoff/HandOffSocket.h"

class HandOffServer {
public:
    // Called on the server's thread; true when the packet was taken.
    using Handler = std::function<bool(const CopyDataPacket&)>;
    enum class StartResult { Listening, OtherInstance, Failed };

    // A sender writes its packet as soon as it is connected: a short wait is enough.
    static constexpr std::chrono::milliseconds kReadTimeout{500};
    // Connections waiting for their packet at most; one more lets the oldest go.
    static constexpr size_t kMostWaitingConnections = 32;

    explicit HandOffServer(Handler handler, uid_t allowedUid = getuid(),
                           std::chrono::milliseconds readTimeout = kReadTimeout);
    ~HandOffServer();
    HandOffServer(const HandOffServer&) = delete;
    HandOffServer& operator=(const HandOffServer&) = delete;

    // Binds socketPath (its folder made private first) and starts serving. A socket
    // left by an instance that died is taken over; one that answers belongs to a
    // running instance (OtherInstance). error says why for Failed.
    StartResult Start(const wxString& socketPath, wxString* error);
    // Stops serving and removes the socket file; the thread is joined.
    void Stop();

    // Serves one accepted connection: peer check, one packet (waited for up to the
    // read time-out), the answer. True when the handler took the packet.
    bool ServeConnection(int fd) const;

private:
    struct Waiting {
        SocketFd connection;
        std::chrono::steady_clock::time_point deadline;
    };
    void Serve(std::stop_token stop);
    // Takes a new connection of the allowed user into waiting (server thread).
    void Accept(std::vector<Waiting>& waiting) const;
    // Reads the packet that has arrived on fd, hands it on and answers.
    bool AnswerPacket(int fd) const;

    Handler m_handler;
    uid_t m_allowedUid;
    std::chrono::milliseconds m_readTimeout;
    SocketFd m_listener; // read by the server thread while it runs
    wxString m_socketPath;
    std::jthread m_thread;
};
