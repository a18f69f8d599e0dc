#pragma once
// Reads the facts of media library entries on one background thread: the file's size,
// the media kind, the picture size and the length, for a recording those of its main
// video (a disk read per entry, kept off the UI thread for libraries of thousands). Entries
// are queued by sequence id and path; each answer goes to the handler on the loader
// thread with the id it was asked for, so the owner stores it only into the entry that
// still has that id. The thread runs while the queue has work and ends by itself.
//
// Threads: Queue, Forget, Stop and the destructor on the owner's thread; the reading
// and the handler on the loader thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/panes/core/MediaFileEntry.h"

class MediaFactsLoader {
public:
    using Handler = std::function<void(const MediaFileFactsRead&)>;

    explicit MediaFactsLoader(Handler handler);
    ~MediaFactsLoader(); // stops and joins

    struct Request {
        uint64_t id;
        wxString path;
    };

    void Queue(uint64_t id, const wxString& path);
    // Queues many at once: one lock and one wake-up for a library's worth of files.
    void Queue(std::vector<Request> requests);
    // Drops the queued request of id (one being read still answers).
    void Forget(uint64_t id);
    // Drops every queued request.
    void ForgetAll();
    // Ends the thread after the file it reads and waits for it.
    void Stop();
    // Whether the thread runs (tests: it ends once the queue is empty).
    bool IsRunning() const;
    // How many times a thread was started.
    int StartCount() const { return m_starts; }

    // The facts of the file at path, read on the caller's thread.
    static MediaFileFactsRead ReadFacts(uint64_t id, const wxString& path);

private:
    void Run();

    Handler m_handler;
    mutable std::mutex m_mutex; // guards the fields below
    std::deque<Request> m_queue;
    bool m_running = false;
    bool m_stop = false;
    std::thread m_thread; // owner's thread starts and joins it
    int m_starts = 0;
};
