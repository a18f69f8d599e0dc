/*
 * Keeps a queue of requests that one background thread works through, passing each answer to the
 * handler. Queue starts the thread when none is running. The thread takes one request at a time
 * under the mutex and reads the file with the mutex released. An empty queue or a stop ends it.
 */
#include "ui/panes/core/MediaFactsLoader.h"

#include <algorithm>
#include <iterator>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "document/media/RecordingFileReader.h"
#include "model/media/MediaFileInfo.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "ui/toolkit/core/FileSizeText.h"

namespace {
constexpr int kBackgroundNice = 10;
} // namespace

MediaFactsLoader::MediaFactsLoader(Handler handler) : m_handler(std::move(handler)) {}

MediaFactsLoader::~MediaFactsLoader()
{
    Stop();
}

void MediaFactsLoader::Queue(uint64_t id, const wxString& path)
{
    Queue(std::vector<Request>{{id, path}});
}

void MediaFactsLoader::Queue(std::vector<Request> requests)
{
    // Copies of their own: the loader thread reads the paths while the caller goes on.
    for (Request& request : requests)
        request.path = request.path.Clone();
    std::lock_guard lock(m_mutex);
    if (m_stop || requests.empty())
        return;
    std::move(requests.begin(), requests.end(), std::back_inserter(m_queue));
    // A running thread will still find the new requests: it clears m_running under the same lock
    // in which it sees the queue empty, so none can be left behind.
    if (m_running)
        return;
    // The previous thread has ended (it cleared m_running under the lock) or never ran.
    if (m_thread.joinable())
        m_thread.join();
    m_running = true;
    ++m_starts;
    m_thread = std::thread([this] { Run(); });
}

void MediaFactsLoader::Forget(uint64_t id)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_queue, [id](const Request& request) { return request.id == id; });
}

void MediaFactsLoader::ForgetAll()
{
    std::lock_guard lock(m_mutex);
    m_queue.clear();
}

void MediaFactsLoader::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        // Nothing sets m_stop back, so a Queue after Stop is ignored.
        m_stop = true;
        m_queue.clear();
    }
    // The join waits outside the lock, because Run needs the mutex to see m_stop and return.
    if (m_thread.joinable())
        m_thread.join();
}

bool MediaFactsLoader::IsRunning() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

void MediaFactsLoader::Run()
{
    // The facts are wanted but never urgent: the thread gives way to the thumbnails and
    // the UI thread (it only lowers its own priority, which needs no right).
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kBackgroundNice);
    for (;;) {
        Request request;
        {
            std::lock_guard lock(m_mutex);
            if (m_queue.empty() || m_stop) {
                m_running = false;
                return;
            }
            request = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // The mutex is free during the read and the handler, so a slow file does not hold up Queue
        // or Forget.
        m_handler(ReadFacts(request.id, request.path));
    }
}

MediaFileFactsRead MediaFactsLoader::ReadFacts(uint64_t id, const wxString& path)
{
    MediaFileFactsRead read;
    read.id = id;
    read.fileSize = GetFileSizeOrZero(path);
    read.kind = GetMediaFileKind(path);
    wxString media = path;
    // For a recording, the picture size and length come from the path that GetPart1 yields, while
    // the file size and kind stay those of the recording. If it cannot be opened, media stays
    // empty and those values stay 0.
    if (read.kind == MediaKind::Recording) {
        RecordingFileReader reader;
        media.clear();
        if (reader.Open(path) >= 0)
            reader.GetPart1(&media);
    }
    MediaFileFacts facts;
    if (!media.empty() && read.kind != MediaKind::Other && GetMediaFileInfo(media, &facts) >= 0) {
        // Values that do not apply to the kind keep their zeros: sound has no picture size, a
        // still picture no length.
        if (read.kind != MediaKind::Audio) {
            read.width = facts.width;
            read.height = facts.height;
        }
        if (read.kind != MediaKind::StillPicture)
            read.duration = facts.duration;
    }
    return read;
}
