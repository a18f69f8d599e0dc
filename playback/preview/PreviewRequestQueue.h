#pragma once
// The requests a preview window posts to itself (open this file, load that transition,
// close): posting empties the queue, queues the one request and returns at once; the
// request is served later on the UI thread, after the posting call returned, by the
// handler. A newer request replaces one not yet served.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class PreviewRequestQueue {
public:
    // Request ids shared by every window; each window adds its own above these.
    static constexpr int kCloseRequest = 1;

    explicit PreviewRequestQueue(std::function<void(int)> handler);
    ~PreviewRequestQueue(); // requests still queued are dropped
    PreviewRequestQueue(const PreviewRequestQueue&) = delete;
    PreviewRequestQueue& operator=(const PreviewRequestQueue&) = delete;

    // Any thread.
    void Post(int request);
    // Serves what is queued now (UI thread); tests and shutdown call it directly.
    void ServePending();

private:
    std::function<void(int)> m_handler;
    std::mutex m_mutex;
    std::vector<int> m_queue; // guarded by m_mutex
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true); // UI thread
};
