/*
 * Checks that open requests are handed out one at a time with their own flags, and how auto-save
 * minutes become milliseconds.
 */
#include <gtest/gtest.h>

#include "app/frame/AutoSaveTimer.h"
#include "app/startup/OpenRequestQueue.h"

namespace {

TEST(OpenRequestQueueTest, RequestsWhileOneIsOpenedWaitWithTheirOwnFlags)
{
    OpenRequestQueue queue;
    EXPECT_TRUE(queue.Push({"/a.fwp", true, false}));
    const auto first = queue.TakeNext();
    ASSERT_TRUE(first);
    // False means the request has to wait, not that it is lost: TakeNext yields it once Finish has
    // ended the first.
    EXPECT_FALSE(queue.Push({"/b.fwp", false, true}));
    EXPECT_FALSE(queue.TakeNext()) << "the first is still being opened";
    queue.Finish();
    const auto second = queue.TakeNext();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->path, "/b.fwp");
    EXPECT_FALSE(second->produceAfterOpen);
    EXPECT_TRUE(second->helperAfterOpen);
    EXPECT_TRUE(first->produceAfterOpen);
    queue.Finish();
    EXPECT_FALSE(queue.TakeNext());
}

TEST(AutoSaveTimerTest, IntervalOfZeroOrLessIsOneMinute)
{
    // 5 minutes are 5 * 60000 ms.
    EXPECT_EQ(AutoSaveTimer::IntervalFromMinutes(5), 300000);
    EXPECT_EQ(AutoSaveTimer::IntervalFromMinutes(0), 60000);
    EXPECT_EQ(AutoSaveTimer::IntervalFromMinutes(-3), 60000);
}

} // namespace
