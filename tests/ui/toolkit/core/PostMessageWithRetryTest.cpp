/*
 * Checks how a message is posted to a target through the UI queue, which can be full or outlive
 * the target. The test thread plays the UI thread: messages sit in the queue until Drain runs them
 * there. The last argument of PostMessageWithRetry limits the attempts, and -1 keeps trying until
 * there is room or the target is gone. A Ref lets the queue and the caller notice that the target
 * has been destroyed.
 */
#include "ui/toolkit/core/PostMessageWithRetry.h"

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/thread/QueueDispatcher.h"

namespace {

struct Message {
    unsigned message;
    uint64_t wParam;
    int64_t lParam;
    bool operator==(const Message&) const = default;
};

class RecordingTarget : public MessageTarget {
public:
    std::vector<Message> received;
    void OnPostedMessage(unsigned message, uint64_t wParam, int64_t lParam) override
    {
        received.push_back({message, wParam, lParam});
    }
};

// A UI queue that counts every post it is offered.
class CountingDispatcher : public QueueDispatcher {
public:
    int offered = 0;
    bool TryPost(std::function<void()>& task) override
    {
        // Counted before the base class decides, so refused posts are included.
        ++offered;
        return QueueDispatcher::TryPost(task);
    }
};

class PostMessageWithRetryTest : public testing::Test {
protected:
    PostMessageWithRetryTest() { SetUiDispatcher(&m_queue); }
    // The destructor body runs before m_queue is destroyed, so the dispatcher is unset while the
    // queue still exists.
    ~PostMessageWithRetryTest() override { SetUiDispatcher(nullptr); }

    CountingDispatcher m_queue;
};

} // namespace

TEST_F(PostMessageWithRetryTest, APostedMessageReachesItsTargetOnTheUiThread)
{
    RecordingTarget target;
    std::jthread worker([&, ref = target.GetRef()] { EXPECT_TRUE(PostMessageWithRetry(ref, 273, 7, -2, -1)); });
    // Joining first makes the empty check certain to come after the post.
    worker.join();
    EXPECT_TRUE(target.received.empty()); // nothing runs before the UI thread gets to it
    m_queue.Drain();
    EXPECT_EQ(target.received, (std::vector<Message>{{273, 7, -2}}));
}

TEST_F(PostMessageWithRetryTest, ACountOfOneMakesExactlyOneAttempt)
{
    RecordingTarget target;
    m_queue.SetCapacity(0);
    EXPECT_FALSE(PostMessageWithRetry(target.GetRef(), 273, 0, 0, 1));
    EXPECT_EQ(m_queue.offered, 1);
    m_queue.offered = 0;
    EXPECT_FALSE(PostMessageWithRetry(target.GetRef(), 273, 0, 0, 3));
    EXPECT_EQ(m_queue.offered, 3);
}

TEST_F(PostMessageWithRetryTest, RetriesRunPendingUiWorkUntilThereIsRoom)
{
    RecordingTarget target;
    m_queue.SetCapacity(2);
    std::vector<int> order;
    m_queue.Post([&] { order.push_back(1); });
    m_queue.Post([&] { order.push_back(2); });

    // Both places are taken, so the first attempt fails and task 1 is run; the next attempt then
    // takes the freed place behind task 2.
    EXPECT_TRUE(PostMessageWithRetry(target.GetRef(), 100, 1, 2, -1));
    EXPECT_EQ(order, (std::vector<int>{1})); // one piece of pending work made room
    m_queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(target.received, (std::vector<Message>{{100, 1, 2}}));
}

TEST_F(PostMessageWithRetryTest, UnlimitedRetriesStopWhenTheTargetIsGone)
{
    auto target = std::make_unique<RecordingTarget>();
    const MessageTarget::Ref ref = target->GetRef();
    m_queue.SetCapacity(0); // the queue never has room
    m_queue.Post([&] { target.reset(); }); // pending work closes the window

    // With no room and no limit, the retry ends because it runs the closing task, which destroys
    // the target.
    EXPECT_FALSE(PostMessageWithRetry(ref, 100, 0, 0, -1));
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(PostMessageWithRetryTest, AMessageQueuedForAWindowThatClosedIsDropped)
{
    auto target = std::make_unique<RecordingTarget>();
    const MessageTarget::Ref ref = target->GetRef();
    EXPECT_TRUE(PostMessageWithRetry(ref, 100, 0, 0, 1));
    target.reset();
    EXPECT_EQ(m_queue.Drain(), 1); // runs, and touches nothing
    EXPECT_FALSE(PostMessageWithRetry(ref, 100, 0, 0, -1));
    EXPECT_EQ(m_queue.PendingCount(), 0u);
}
