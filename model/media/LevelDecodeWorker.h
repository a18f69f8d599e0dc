#pragma once
// Decodes the levels of sound files away from the UI thread, for views that draw
// sound. A request names an item and the files its sound plays; one worker thread
// decodes each file into the process-wide media source cache (a file decoded before
// costs nothing) and then posts the item's id to the handler on the UI thread. An item
// already waiting or being decoded is not queued again.
//
// Threads: Request, Stop and the destructor run on the UI thread; decoding runs on the
// worker thread; the handler runs on the UI thread, and never once the worker is gone.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <wx/string.h>

class LevelDecodeWorker {
public:
    using Handler = std::function<void(int itemId)>;

    explicit LevelDecodeWorker(Handler handler);
    ~LevelDecodeWorker(); // stops and joins
    LevelDecodeWorker(const LevelDecodeWorker&) = delete;
    LevelDecodeWorker& operator=(const LevelDecodeWorker&) = delete;

    // False when nothing was queued: no paths, the item is waiting or being decoded
    // already, or the worker was stopped.
    bool Request(int itemId, std::vector<wxString> paths);
    // Ends the thread after the file it decodes and waits for it; later requests are
    // refused.
    void Stop();

private:
    struct Job {
        int itemId = -1;
        std::vector<wxString> paths;
    };
    void Run();

    Handler m_handler;
    std::mutex m_mutex; // guards the fields down to m_stop
    std::condition_variable m_changed;
    std::deque<Job> m_queue;
    std::set<int> m_unfinished; // ids queued or being decoded
    bool m_stop = false;
    std::thread m_thread; // started by the first request; joined on the UI thread
    // Cleared when the worker goes, so that results still posted are dropped.
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
};
