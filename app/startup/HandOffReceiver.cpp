/*
 * Bridges the socket server's thread and the UI thread: Receive posts a task that shares an
 * Exchange with it, then waits on the condition variable for the target's answer.
 */
#include "app/startup/HandOffReceiver.h"

#include "platform/thread/UiDispatcher.h"

HandOffReceiver::HandOffReceiver(HandOffTarget& target, std::chrono::milliseconds answerWait)
    : m_target(target), m_answerWait(answerWait),
      m_server([this](const CopyDataPacket& packet) { return Receive(packet); })
{
}

HandOffReceiver::~HandOffReceiver()
{
    m_server.Stop();
    *m_alive = false;
}

bool HandOffReceiver::Receive(const CopyDataPacket& packet)
{
    auto exchange = std::make_shared<Exchange>();
    GetUiDispatcher().Post([exchange, packet, alive = m_alive, target = &m_target] {
        const bool live = *alive;
        // Held through AcceptHandOff, so a wait that runs out meanwhile cannot return before the
        // answer is stored, and then reports that answer.
        std::lock_guard hold(exchange->lock);
        if (exchange->abandoned || !live)
            return;
        exchange->taken = target->AcceptHandOff(packet);
        exchange->done = true;
        exchange->answered.notify_all();
    });
    std::unique_lock hold(exchange->lock);
    if (!exchange->answered.wait_for(hold, m_answerWait, [&] { return exchange->done; }))
        exchange->abandoned = true;
    return exchange->done && exchange->taken;
}
