/*
 * Serves thumbnail requests from a queue on one background thread. Queue accepts a request and
 * starts the thread, Run takes requests from the front, and Serve answers each from the cache or
 * through the maker for its kind, then hands it to Deliver and, unless that returns true, to the
 * UI thread. Pictures are cached before Deliver tints and turns them, so a cache hit needs the
 * same treatment as a new picture. Two locks are in play: the queue's, which is not held while a
 * picture is made, and the process-wide one around media reading.
 */
#include "playback/thumbnails/MediaInfoWorker.h"

#include <algorithm>

#include "document/media/RecordingFileReader.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "playback/thumbnails/MediaInfoCache.h"
#include "playback/thumbnails/ThumbnailPicture.h"
#include "platform/media/probe/MediaProbe.h"
#include "platform/thread/ThreadName.h"
#include "platform/thread/UiDispatcher.h"

namespace {
std::mutex g_thumbnailLock;

bool FrameOfFile(MediaProbe& probe, int32_t timeMs, int maxWidth, int maxHeight, RgbFrame& out)
{
    // Milliseconds become units of 100 ns: 1500 ms gives 15,000,000. The cast comes first because
    // a 32-bit product would overflow beyond 214,748 ms, under four minutes.
    const int64_t time = static_cast<int64_t>(timeMs) * 10'000;
    // A still picture has no length; a time past a video's end has no picture.
    if (!probe.Facts().hasVideo || (probe.Facts().duration > 0 && time > probe.Facts().duration))
        return false;
    return Succeeded(probe.ThumbnailAt(time, maxWidth, maxHeight, out)) && !out.Empty();
}
} // namespace

MediaInfoWorker::MediaInfoWorker() = default;

std::mutex& MediaInfoWorker::PictureMakingLock()
{
    return g_thumbnailLock;
}

// Results already posted hold their own reference to the flag, so they can still read it after the
// worker is gone and then skip the handler.
MediaInfoWorker::~MediaInfoWorker()
{
    *m_alive = false;
    Stop();
}

void MediaInfoWorker::SetResultHandler(ResultHandler handler)
{
    std::lock_guard lock(m_queueMutex);
    m_handler = std::move(handler);
}

bool MediaInfoWorker::Enqueue(const wxString& path, int32_t timeMs, int32_t extra, int32_t option,
                              uint32_t colour1, uint32_t colour2)
{
    auto request = std::make_unique<MediaInfoRequest>();
    request->path = path;
    request->timeMs = timeMs;
    request->extra = extra;
    request->option = option;
    request->colour1 = colour1;
    request->colour2 = colour2;
    return Queue(std::move(request));
}

bool MediaInfoWorker::Queue(std::unique_ptr<MediaInfoRequest> request)
{
    if (request->path.empty())
        return false;
    std::lock_guard lock(m_queueMutex);
    if (m_stopRequested)
        return false;
    // Equality ignores the requester's two numbers, so a request that differs only in those is
    // dropped as well.
    if (std::any_of(m_queue.begin(), m_queue.end(), [&](const auto& queued) { return queued->SameAs(*request); }))
        return false;
    m_queue.push_back(std::move(request));
    m_queueChanged.notify_all();
    // The thread starts with the first accepted request. The notification above may come before it
    // exists; nothing is lost, as Run checks the queue before it waits.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    return true;
}

// A request that Run has already taken is not affected and still delivers its result.
void MediaInfoWorker::ClearQueue()
{
    std::lock_guard lock(m_queueMutex);
    m_queue.clear();
}

void MediaInfoWorker::Stop()
{
    {
        std::lock_guard lock(m_queueMutex);
        m_stopRequested = true;
        m_queueChanged.notify_all();
    }
    // The join must come after the lock is released, because Run needs the mutex to see the stop
    // request. The joinable test lets a derived destructor and the base one both call Stop.
    if (m_thread.joinable())
        m_thread.join();
}

void MediaInfoWorker::Run()
{
    NameCurrentThread("fw-thumbnails");
    while (true) {
        std::unique_ptr<MediaInfoRequest> request;
        std::vector<int32_t> otherTimes;
        {
            std::unique_lock lock(m_queueMutex);
            m_queueChanged.wait(lock, [&] { return m_stopRequested || !m_queue.empty(); });
            // Stop goes ahead of the queue: requests still waiting are left unserved.
            if (m_stopRequested)
                return;
            request = std::move(m_queue.front());
            m_queue.pop_front();
            // Other frames of the same file are made with this one, while it is open,
            // for the cache to answer them; without a cache they would only be thrown
            // away and made again.
            if (g_mediaInfoCache.Limit() > 0)
                for (const auto& queued : m_queue)
                    if (queued->path == request->path && !g_mediaInfoCache.Contains(*queued))
                        otherTimes.push_back(queued->timeMs);
        }
        // The queue lock is released by now, so new requests can be accepted while this one is
        // served. The requests behind otherTimes stay queued and get their own results later.
        Serve(std::move(request), otherTimes);
    }
}

void MediaInfoWorker::CachePicture(const MediaInfoRequest& request, const RgbFrame& picture)
{
    // Add would refuse the picture anyway; checking here saves the scaling.
    if (g_mediaInfoCache.Limit() <= 0)
        return;
    g_mediaInfoCache.Add(request, thumbnail::ShrunkToFit(picture, kCacheWidth, kCacheHeight));
}

void MediaInfoWorker::Serve(std::unique_ptr<MediaInfoRequest> request, const std::vector<int32_t>& otherTimes)
{
    std::unique_ptr<RgbFrame> picture = g_mediaInfoCache.Find(*request);
    if (!picture) {
        const MediaKind kind = KindOf(request->path);
        switch (kind) {
        case MediaKind::Recording: picture = MakeRecordingFrame(request->path); break;
        case MediaKind::StillPicture: picture = MakeImage(request->path); break;
        case MediaKind::Video: {
            if (otherTimes.empty()) {
                picture = MakeVideoFrame(request->path, request->timeMs);
                break;
            }
            std::vector<int32_t> times = otherTimes;
            times.push_back(request->timeMs);
            // The times are made free of duplicates, so the requested one comes up once. Each
            // picture is copied or cached within the call, because the next time reuses the
            // buffer.
            MakeVideoFrames(request->path, std::move(times), [&](int32_t timeMs, const RgbFrame* made) {
                if (!made)
                    return;
                if (timeMs == request->timeMs) {
                    picture = std::make_unique<RgbFrame>(*made);
                    return;
                }
                MediaInfoRequest other;
                other.path = request->path;
                other.timeMs = timeMs;
                // Queued requests of other turns or tints still make their own.
                other.option = request->option;
                other.colour1 = request->colour1;
                other.colour2 = request->colour2;
                CachePicture(other, *made);
            });
            break;
        }
        default: picture = MakeForKind(kind, request->path); break;
        }
        // Pictures of these two kinds are made anew for each request.
        const bool cacheable = kind != MediaKind::RegisteredPicture && kind != MediaKind::Other;
        if (picture && cacheable)
            CachePicture(*request, *picture);
        if (!picture)
            picture = MakeFallback(request->path);
    }
    request->bitmap = std::move(picture);
    // True means that a derived worker has dealt with the result itself, so nothing is posted.
    if (Deliver(*request))
        return;
    ResultHandler handler;
    {
        std::lock_guard lock(m_queueMutex);
        handler = m_handler;
    }
    if (!handler)
        return;
    // Shared ownership keeps the lambda below copyable, which a captured unique_ptr would not. The
    // lambda also captures no this, since it may run after the worker is gone.
    auto result = std::shared_ptr<MediaInfoRequest>(request.release());
    GetUiDispatcher().Post([alive = m_alive, handler = std::move(handler), result]() mutable {
        if (*alive)
            handler(std::make_unique<MediaInfoRequest>(std::move(*result)));
    });
}

void MediaInfoWorker::SetPictureLimit(int width, int height)
{
    m_pictureWidth = std::max(width, 1);
    m_pictureHeight = std::max(height, 1);
}

MediaKind MediaInfoWorker::KindOf(const wxString& path)
{
    return GetMediaFileKind(path);
}

bool MediaInfoWorker::Deliver(MediaInfoRequest& request)
{
    if (request.bitmap)
        PostProcess(*request.bitmap, request.option, request.colour1, request.colour2);
    return false;
}

void MediaInfoWorker::PostProcess(RgbFrame& picture, int32_t option, uint32_t colour1, uint32_t colour2)
{
    thumbnail::Tint(picture, colour1, colour2);
    if (option != 0)
        picture = thumbnail::RotateFlip(picture, option);
}

// A still is read as the frame at time 0, which FrameOfFile lets through whatever the duration.
std::unique_ptr<RgbFrame> MediaInfoWorker::MakeImage(const wxString& path)
{
    return MakeVideoFrame(path, 0);
}

std::unique_ptr<RgbFrame> MediaInfoWorker::MakeVideoFrame(const wxString& path, int32_t timeMs)
{
    std::unique_ptr<RgbFrame> picture;
    MakeVideoFrames(path, {timeMs}, [&](int32_t, const RgbFrame* made) {
        if (made)
            picture = std::make_unique<RgbFrame>(*made);
    });
    return picture;
}

void MediaInfoWorker::MakeVideoFrames(const wxString& path, std::vector<int32_t> times, const FrameHandler& made)
{
    // In time order the reader decodes on between nearby times and seeks only across
    // keyframes; one picture buffer serves them all.
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    const int maxWidth = m_pictureWidth, maxHeight = m_pictureHeight;
    // Held for the whole batch, including the calls to made. The mutex is not recursive, so made
    // must not call a maker that takes it; caching is fine, as the cache has its own lock.
    std::lock_guard lock(g_thumbnailLock);
    MediaProbe probe;
    const bool opened = Succeeded(probe.Open(path));
    RgbFrame picture;
    // When the file did not open, made still runs once for each time, with null.
    for (int32_t timeMs : times)
        made(timeMs, opened && FrameOfFile(probe, timeMs, maxWidth, maxHeight, picture) ? &picture : nullptr);
}

std::unique_ptr<RgbFrame> MediaInfoWorker::MakeRecordingFrame(const wxString& path)
{
    wxString main, second;
    {
        // The lock covers only the reading of the recording file. It must be released before
        // MakeVideoFrame, which takes the same mutex and would otherwise deadlock.
        std::lock_guard lock(g_thumbnailLock);
        RecordingFileReader reader;
        if (Failed(reader.Open(path)))
            return nullptr;
        reader.GetPart1(&main);
        reader.GetPart2(&second);
    }
    auto picture = main.empty() ? nullptr : MakeVideoFrame(main, 0);
    auto inset = second.empty() ? nullptr : MakeVideoFrame(second, 0);
    // Without a main picture the second video stands in at full size; if that is missing too, the
    // result is null.
    if (!picture)
        return inset;
    if (inset) {
        const int w = picture->Width(), h = picture->Height();
        // Subtracting the half keeps the inset flush with the right and lower edges for odd sizes:
        // at a width of 321 it is 160 wide and starts at 161.
        thumbnail::DrawScaled(*picture, *inset, w - w / 2, h - h / 2, w / 2, h / 2);
    }
    return picture;
}

std::unique_ptr<RgbFrame> MediaInfoWorker::MakeFallback(const wxString&)
{
    return nullptr;
}
