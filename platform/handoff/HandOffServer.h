#pragma once
// The running instance's end of the hand-off: listens on the private socket and,
// on its own thread, reads one packet from each connection of the same user and
// hands it to the handler, whose answer goes back to the sender. Connections of
// other users, and packets that are cut short or longer than a whole buffer, are
// dropped without reaching the handler.
#include <chrono>
#include <functional>
#include <thread>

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

    explicit HandOffServer(Handler handler, uid_t allowedUid = getuid(),
                           std::chrono::milliseconds readTimeout = std::chrono::seconds(2));
    ~HandOffServer();
    HandOffServer(const HandOffServer&) = delete;
    HandOffServer& operator=(const HandOffServer&) = delete;

    // Binds socketPath (its folder made private first) and starts serving. A socket
    // left by an instance that died is taken over; one that answers belongs to a
    // running instance (OtherInstance). error says why for Failed.
    StartResult Start(const wxString& socketPath, wxString* error);
    // Stops serving and removes the socket file; the thread is joined.
    void Stop();

    // Serves one accepted connection: peer check, one packet, the answer. True when
    // the handler took the packet.
    bool ServeConnection(int fd) const;

private:
    void Serve(std::stop_token stop);

    Handler m_handler;
    uid_t m_allowedUid;
    std::chrono::milliseconds m_readTimeout;
    SocketFd m_listener; // read by the server thread while it runs
    wxString m_socketPath;
    std::jthread m_thread;
};
