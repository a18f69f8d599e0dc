/*
 * Passes jobs from the UI thread to one decoding thread through a locked queue, and sends finished
 * ids back through the UI dispatcher. The decoded levels themselves stay in the shared cache.
 */
#include "model/media/LevelDecodeWorker.h"

#include "model/media/MediaSourceCache.h"
#include "platform/thread/ThreadName.h"
#include "platform/thread/UiDispatcher.h"

LevelDecodeWorker::LevelDecodeWorker(Handler handler) : m_handler(std::move(handler)) {}

LevelDecodeWorker::~LevelDecodeWorker()
{
    *m_alive = false;
    Stop();
}

bool LevelDecodeWorker::Request(int itemId, std::vector<wxString> paths)
{
    if (paths.empty())
        return false;
    std::lock_guard lock(m_mutex);
    // The insertion doubles as the duplicate test; m_stop comes first so that a refused request
    // leaves no id behind.
    if (m_stop || !m_unfinished.insert(itemId).second)
        return false;
    m_queue.push_back({itemId, std::move(paths)});
    m_changed.notify_all();
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    return true;
}

void LevelDecodeWorker::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queue.clear();
        m_changed.notify_all();
    }
    // Joined without the lock, because Run needs the mutex to finish its current job.
    if (m_thread.joinable())
        m_thread.join();
}

void LevelDecodeWorker::Run()
{
    NameCurrentThread("fw-levels");
    while (true) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        for (const wxString& path : job.paths)
            g_mediaSourceCache.GetLevels(path);
        {
            std::lock_guard lock(m_mutex);
            m_unfinished.erase(job.itemId);
        }
        // The id is released before this post, so the handler can request the item again. Copies
        // are captured instead of this, since the call may run after the worker is gone.
        GetUiDispatcher().Post([alive = m_alive, handler = m_handler, id = job.itemId] {
            if (*alive)
                handler(id);
        });
    }
}
