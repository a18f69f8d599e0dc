#pragma once
// The running instance's side of the single-instance hand-off: serves the private
// socket and hands every packet to the target on the UI thread, whose answer goes
// back to the sender. A target that does not answer within the wait is taken as
// refusing, and the packet is then not acted on later either.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/handoff/HandOffServer.h"

class HandOffTarget {
public:
    virtual ~HandOffTarget() = default;
    // On the UI thread: true when the packet was taken.
    virtual bool AcceptHandOff(const CopyDataPacket& packet) = 0;
};

class HandOffReceiver {
public:
    // target must outlive the receiver; created and destroyed on the UI thread.
    explicit HandOffReceiver(HandOffTarget& target,
                             std::chrono::milliseconds answerWait = std::chrono::seconds(3));
    ~HandOffReceiver();

    HandOffServer::StartResult Start(const wxString& socketPath, wxString* error)
    {
        return m_server.Start(socketPath, error);
    }

private:
    // One packet's trip to the UI thread and back; shared with the posted task.
    struct Exchange {
        std::mutex lock;
        std::condition_variable answered;
        bool done = false;
        bool abandoned = false;
        bool taken = false;
    };
    bool Receive(const CopyDataPacket& packet); // server thread

    HandOffTarget& m_target;
    std::chrono::milliseconds m_answerWait;
    // Cleared on the UI thread when the receiver goes, so tasks still queued do nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    HandOffServer m_server;
};
