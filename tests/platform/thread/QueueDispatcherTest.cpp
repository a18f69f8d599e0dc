/*
 * Exercises a task queue that other threads may fill and that the thread which built it empties.
 * Posted tasks capture the test's locals by reference, so those locals must outlive the queued
 * work. The last test installs a queue for the whole process and then puts the built-in one back.
 */
#include "platform/thread/QueueDispatcher.h"

#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(QueueDispatcherTest, WorkPostedFromWorkersRunsOnTheDrainingThreadInOrder)
{
    QueueDispatcher dispatcher;
    // Needs no lock: the worker only queues the lambdas, and their bodies touch both vectors while
    // Drain runs on the test's thread.
    std::vector<int> order;
    std::vector<bool> onUiThread;
    std::jthread worker([&] {
        EXPECT_FALSE(dispatcher.IsUiThread());
        for (int i = 0; i < 3; ++i)
            dispatcher.Post([&, i] {
                order.push_back(i);
                onUiThread.push_back(dispatcher.IsUiThread());
            });
    });
    // Without the join, Drain could run before all three posts are in, and the count of 3 would
    // depend on timing.
    worker.join();

    EXPECT_EQ(dispatcher.Drain(), 3);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(onUiThread, (std::vector<bool>{true, true, true}));
}

TEST(QueueDispatcherTest, DrainAlsoRunsWorkPostedByRunningWork)
{
    QueueDispatcher dispatcher;
    int runs = 0;
    dispatcher.Post([&] {
        ++runs;
        dispatcher.Post([&] { ++runs; });
    });
    EXPECT_EQ(dispatcher.Drain(), 2);
    EXPECT_EQ(runs, 2);
}

TEST(QueueDispatcherTest, DrainForWaitsForWorkFromAnotherThread)
{
    QueueDispatcher dispatcher;
    bool ran = false;
    std::jthread worker([&] {
        std::this_thread::sleep_for(20ms);
        dispatcher.Post([&] { ran = true; });
    });
    EXPECT_EQ(dispatcher.DrainFor(5s), 1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dispatcher.DrainFor(10ms), 0);
}

TEST(QueueDispatcherTest, TryPostIsRefusedAtCapacityAndLeavesTheTaskIntact)
{
    QueueDispatcher dispatcher;
    dispatcher.SetCapacity(1);
    int runs = 0;
    std::function<void()> first = [&] { ++runs; };
    std::function<void()> second = [&] { runs += 10; };
    EXPECT_TRUE(dispatcher.TryPost(first));
    EXPECT_FALSE(dispatcher.TryPost(second));
    ASSERT_TRUE(second); // still ours to post again

    // Running the first task frees the single slot, so the second is now accepted; 1 + 10 gives
    // the 11 below, each task having run once.
    EXPECT_TRUE(dispatcher.RunOnePending());
    EXPECT_TRUE(dispatcher.TryPost(second));
    EXPECT_EQ(dispatcher.Drain(), 1);
    EXPECT_EQ(runs, 11);
    EXPECT_FALSE(dispatcher.RunOnePending());
}

TEST(QueueDispatcherTest, RunOnePendingDoesNothingOffTheUiThread)
{
    QueueDispatcher dispatcher;
    dispatcher.Post([] {});
    std::jthread([&] { EXPECT_FALSE(dispatcher.RunOnePending()); }).join();
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
}

TEST(UiDispatcherTest, ProcessDispatcherIsTheInstalledOneElseTheBuiltInQueue)
{
    QueueDispatcher mine;
    SetUiDispatcher(&mine);
    EXPECT_EQ(&GetUiDispatcher(), &mine);

    // The installed pointer refers to a local, so it must be replaced before mine goes out of
    // scope.
    SetUiDispatcher(nullptr);
    UiDispatcher& builtIn = GetUiDispatcher();
    EXPECT_NE(&builtIn, &mine);
    // The built-in queue belongs to the thread that started the process, which runs the tests.
    EXPECT_TRUE(builtIn.IsUiThread());
    std::jthread([&] { EXPECT_FALSE(builtIn.IsUiThread()); }).join();
}
