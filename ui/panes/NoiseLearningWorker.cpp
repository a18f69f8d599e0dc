/*
 * Searches the clips on a thread of its own and hands each result to the owner's event queue.
 * Start ends the former run and numbers the new one; Run ticks from inside the search's callback,
 * then from a timed wait until it is stopped. Post attaches the run's number to each call, and the
 * call is dropped if m_currentRun differs when it lands.
 */
#include "ui/panes/NoiseLearningWorker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <pthread.h>

#include <wx/event.h>

NoiseLearningWorker::NoiseLearningWorker(wxEvtHandler& owner, Handlers handlers)
    : m_owner(owner), m_handlers(std::move(handlers))
{
}

NoiseLearningWorker::~NoiseLearningWorker()
{
    Stop();
}

void NoiseLearningWorker::Start(std::vector<SoundClip> clips)
{
    Stop();
    const int run = ++m_run;
    m_currentRun = run;
    m_thread = std::jthread([this, run, clips = std::move(clips)](std::stop_token stop) {
        pthread_setname_np(pthread_self(), "noise-learning");
        Run(stop, run, clips);
    });
}

void NoiseLearningWorker::Stop()
{
    // Run numbers begin at 1, so 0 matches none: calls already queued are dropped even though the
    // thread is gone.
    m_currentRun = 0;
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
    m_thread = std::jthread();
}

void NoiseLearningWorker::Post(int run, std::function<void()> call)
{
    m_owner.CallAfter([this, run, call = std::move(call)] {
        if (m_currentRun == run)
            call();
    });
}

void NoiseLearningWorker::Run(const std::stop_token& stop, int run, const std::vector<SoundClip>& clips)
{
    using Clock = std::chrono::steady_clock;
    const auto tickEvery = std::chrono::milliseconds(kTickMs);
    Clock::time_point nextTick = Clock::now();
    const auto tickWhenDue = [&] {
        if (Clock::now() < nextTick)
            return;
        nextTick = Clock::now() + tickEvery;
        Post(run, [this] {
            if (m_handlers.tick)
                m_handlers.tick();
        });
    };
    const QuietStretch found = QuietStretchFinder::Find(clips, [&] {
        tickWhenDue();
        return stop.stop_requested();
    });
    if (stop.stop_requested())
        return;
    Post(run, [this, found] {
        if (m_handlers.found)
            m_handlers.found(found);
    });
    // Ticks on while the stretch plays, until the pane ends the run.
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        tickWhenDue();
        // The condition is never true, so the wait ends after one tick's time or at once on a stop
        // request, which keeps the join in Stop short.
        wake.wait_for(lock, stop, tickEvery, [] { return false; });
    }
}
