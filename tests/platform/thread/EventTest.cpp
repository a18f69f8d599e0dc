/*
 * Exercises the event with real threads in its two reset modes. An automatic event lets one waiter
 * through per Set and clears itself, while a manual one stays open until Reset. Time limits keep
 * most failures from hanging the run. The last test covers lifetime: a woken waiter may destroy
 * the event while the thread that set it is still returning from Set.
 */
#include "platform/thread/Event.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(EventTest, AutoResetReleasesOneWaiterPerSet)
{
    // Declared before the threads: the jthreads join when they are destroyed, which happens first,
    // so the event outlives its waiters.
    Event event(Event::ResetMode::Auto);
    std::atomic<int> released{0};
    std::vector<std::jthread> waiters;
    for (int i = 0; i < 3; ++i)
        waiters.emplace_back([&] {
            if (event.WaitFor(5s))
                ++released;
        });

    for (int set = 1; set <= 3; ++set) {
        event.Set();
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // Waits for this release before the next Set. Two Sets in a row could merge into one, as
        // an automatic event holds a single signal.
        while (released.load() < set && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        // Give the other waiters the chance to wake too: none may pass.
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(released.load(), set);
        // The waiter that passed took the signal with it.
        EXPECT_FALSE(event.IsSet());
    }
}

TEST(EventTest, ManualResetReleasesEveryWaiterUntilReset)
{
    Event event(Event::ResetMode::Manual);
    std::atomic<int> released{0};
    {
        std::vector<std::jthread> waiters;
        for (int i = 0; i < 3; ++i)
            waiters.emplace_back([&] {
                event.Wait();
                ++released;
            });
        // Some threads may not be waiting yet. The event stays set, so latecomers pass as well,
        // and the end of the scope joins them before the count is read.
        event.Set();
    }
    EXPECT_EQ(released.load(), 3);
    EXPECT_TRUE(event.IsSet());
    // A zero timeout merely polls, and passing a manual event does not use up its signal.
    EXPECT_TRUE(event.WaitFor(0ms));

    event.Reset();
    EXPECT_FALSE(event.WaitFor(10ms));
}

TEST(EventTest, TimedWaitTimesOutWhenNeverSet)
{
    Event event;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(event.WaitFor(50ms));
    // Measured with the steady clock, so a change of the system time cannot disturb the result.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
}

TEST(EventTest, InitiallySetAutoEventPassesOneWaitThenBlocks)
{
    Event event(Event::ResetMode::Auto, true);
    EXPECT_TRUE(event.WaitFor(0ms));
    // The first wait used up the initial signal.
    EXPECT_FALSE(event.WaitFor(0ms));
}

// A waiter that owns the event destroys it as soon as Wait returns; the setter must not
// touch the event after that (the sanitized and thread-checked builds catch the use).
TEST(EventTest, WaiterMayDestroyTheEventAsSoonAsItWakes)
{
    // Repeated because the outcome depends on timing; even rounds use an automatic event and odd
    // ones a manual event.
    for (int round = 0; round < 200; ++round) {
        auto event = std::make_unique<Event>(round % 2 ? Event::ResetMode::Manual : Event::ResetMode::Auto);
        // Ownership moves into the thread, so the setter keeps a plain pointer. It is valid at the
        // call to Set because the waiter cannot get past Wait, and so cannot destroy the event,
        // before the signal is given.
        Event* shared = event.get();
        std::thread waiter([owned = std::move(event)]() mutable {
            owned->Wait();
            owned.reset();
        });
        shared->Set();
        waiter.join();
    }
}
