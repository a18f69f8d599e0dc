#pragma once
// The worker of the noise learning that finds its own stretch: it looks through the
// project's sound for a stretch that holds noise alone, posts what it found, then keeps
// ticking every 50 ms while the stretch plays, so that the pane can show it is busy. It
// only measures and posts: the handlers run on the UI thread, where every change to the
// model and the windows is made. Stop() (and the destructor) ends the thread and joins
// it; a post of a run that was stopped reaches no handler.
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "ui/panes/core/QuietStretchFinder.h"

class wxEvtHandler;

class NoiseLearningWorker {
public:
    static constexpr int kTickMs = 50;

    struct Handlers {
        std::function<void()> tick;
        std::function<void(const QuietStretch&)> found;
    };

    // Posts to owner's queue; owner outlives the worker.
    NoiseLearningWorker(wxEvtHandler& owner, Handlers handlers);
    ~NoiseLearningWorker();
    NoiseLearningWorker(const NoiseLearningWorker&) = delete;
    NoiseLearningWorker& operator=(const NoiseLearningWorker&) = delete;

    // Stops a run still going, then looks through clips (copied from the model).
    void Start(std::vector<SoundClip> clips);
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }

private:
    void Run(const std::stop_token& stop, int run, const std::vector<SoundClip>& clips);
    // Runs call on the UI thread unless run has been stopped by then.
    void Post(int run, std::function<void()> call);

    wxEvtHandler& m_owner;
    Handlers m_handlers;
    int m_run = 0;                     // UI thread
    std::atomic<int> m_currentRun{0};  // written by the UI thread, read where posts land
    std::jthread m_thread;             // named "noise-learning"
};
