/*
 * Drives the idle timers with a clock the test moves by hand, so minutes pass without any waiting.
 * Watchers register with the manager when constructed, and the Poll calls carry the focus, enabled
 * and playing state that decides whether a timeout may be reported. ResetAll stands for user
 * input, and the counters in the watcher show which callbacks arrived.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/InactivityTimerManager.h"

namespace {

struct CountingWatcher : InactivityWatcher {
    CountingWatcher(uint32_t timeoutMs, InactivityTimerManager& manager) : InactivityWatcher(timeoutMs, &manager) {}
    void OnIdleTimeout() override { ++timeouts; }
    void OnActivityResumed() override { ++resumed; }
    void OnSuspended() override { ++suspended; }
    void OnPeriodic() override { ++periodic; }
    int timeouts = 0, resumed = 0, suspended = 0, periodic = 0;
};

class InactivityTimerManagerTest : public ::testing::Test {
protected:
    // Polls once a second for seconds, with state.
    void IdleFor(int seconds, InactivityTimerManager::PollState state = {.focusInMainWindow = true})
    {
        for (int second = 0; second < seconds; ++second) {
            m_now += 1000;
            m_timers.Poll(state);
        }
    }

    // The unsigned wrap is 4096 ms away, so the fifth one-second poll crosses zero and elapsed
    // times must still come out right. The manager is declared before m_pane because the pane
    // registers with it and, being destroyed first, can still leave it.
    uint32_t m_now = 0xFFFFF000u; // close to wrapping round
    InactivityTimerManager m_timers{[this] { return m_now; }};
    CountingWatcher m_pane{15000, m_timers};
};

TEST_F(InactivityTimerManagerTest, IdleUserIsToldAfterEachFullTimeoutAndResumesOnce)
{
    // Timeouts fall at 15, 30 and 45 seconds.
    IdleFor(50);
    EXPECT_EQ(m_pane.timeouts, 3);
    m_timers.ResetAll();
    m_timers.ResetAll();
    EXPECT_EQ(m_pane.resumed, 1);
}

TEST_F(InactivityTimerManagerTest, NoTimeoutWhileBlockedButTheClockKeepsRunning)
{
    const InactivityTimerManager::PollState blocked[] = {
        {.focusInMainWindow = false},
        {.focusInMainWindow = true, .mainWindowEnabled = false},
        {.focusInMainWindow = true, .playing = true},
    };
    for (const auto& state : blocked) {
        IdleFor(20, state);
        EXPECT_EQ(m_pane.timeouts, 0);
    }
    // Sixty seconds have passed, four timeouts' worth, yet a single call is made.
    IdleFor(1);
    EXPECT_EQ(m_pane.timeouts, 1) << "the idle time passed while blocked counts";
}

TEST_F(InactivityTimerManagerTest, FocusMovingCountsAsActivity)
{
    IdleFor(14);
    // This poll is the fifteenth second and would time out if the focus change did not restart the
    // count.
    IdleFor(1, {.focusChanged = true, .focusInMainWindow = true});
    IdleFor(14);
    EXPECT_EQ(m_pane.timeouts, 0);
}

TEST_F(InactivityTimerManagerTest, SuspensionReachesEveryWatcherAndInputResumesThem)
{
    CountingWatcher frame(7000, m_timers);
    m_timers.SuspendAll();
    EXPECT_EQ(m_pane.suspended + frame.suspended, 2);
    m_timers.ResetAll();
    EXPECT_EQ(m_pane.resumed + frame.resumed, 2);
}

TEST_F(InactivityTimerManagerTest, PeriodicCallsAreAtLeastThreeMinutesApart)
{
    // The first tick calls at once; the next call needs 180000 ms to pass.
    m_timers.PeriodicTick();
    m_now += 179999;
    m_timers.PeriodicTick();
    EXPECT_EQ(m_pane.periodic, 1);
    m_now += 1;
    m_timers.PeriodicTick();
    EXPECT_EQ(m_pane.periodic, 2);
}

TEST_F(InactivityTimerManagerTest, WatcherLeavesWithItsDestructor)
{
    {
        CountingWatcher shortLived(1000, m_timers);
    }
    IdleFor(20); // would reach a destroyed watcher if it were still listed
    EXPECT_EQ(m_pane.timeouts, 1);
}

} // namespace
