#pragma once
// Makes pictures of media files in the background for the thumbnail views: the
// keyframe picture of a video at or before a time, a still picture, the two videos of
// a recording in one picture. Pictures are scaled straight from the decoded frame to
// at most the picture limit (the cached size unless a derived worker asks for more).
// Requests queue (an equal request already queued is dropped); one worker thread per
// worker serves them one at a time, keeps a scaled copy of each new picture in the
// process-wide cache, and posts every result to the UI thread with ownership. A file
// that cannot be read gives a result without a picture.
//
// Threads: Enqueue, ClearQueue, Stop and the destructor run on the owner's thread; the
// makers run on the worker thread, one picture at a time in the whole process; the
// result handler runs on the UI thread and is not called once the worker is gone.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "playback/thumbnails/MediaInfoRequest.h"
#include "platform/media/probe/MediaKind.h"

class MediaInfoWorker {
public:
    using ResultHandler = std::function<void(std::unique_ptr<MediaInfoRequest>)>;
    // Largest cached picture.
    static constexpr int kCacheWidth = 320, kCacheHeight = 240;
    // Largest side of a drawn object file's picture.
    static constexpr int kMaxObjectSide = 4096;

    MediaInfoWorker();
    // Stops and joins the thread. A derived worker whose makers the thread calls stops
    // it in its own destructor, before its part of the object goes.
    virtual ~MediaInfoWorker();
    MediaInfoWorker(const MediaInfoWorker&) = delete;
    MediaInfoWorker& operator=(const MediaInfoWorker&) = delete;

    // Receives each finished request on the UI thread.
    void SetResultHandler(ResultHandler handler);
    // False when the request was not queued: an empty path, an equal request already
    // queued, or a worker that was stopped.
    virtual bool Enqueue(const wxString& path, int32_t timeMs, int32_t extra, int32_t option,
                         uint32_t colour1 = MediaInfoRequest::kNoTint, uint32_t colour2 = MediaInfoRequest::kNoTint);
    void ClearQueue();
    // Ends the thread after its current request and waits for it; later requests are
    // refused.
    void Stop();

protected:
    // Queues a request built by a derived worker; as Enqueue.
    bool Queue(std::unique_ptr<MediaInfoRequest> request);
    // Largest picture the makers make (owner's thread; read by the worker thread).
    void SetPictureLimit(int width, int height);
    // The kind that chooses the maker.
    virtual MediaKind KindOf(const wxString& path);
    // Called on the worker thread for each result; the worker's own tints and turns
    // the picture and returns false, so the result is posted to the handler.
    virtual bool Deliver(MediaInfoRequest& request);
    virtual std::unique_ptr<RgbFrame> MakeImage(const wxString& path);
    virtual std::unique_ptr<RgbFrame> MakeVideoFrame(const wxString& path, int32_t timeMs);
    // Makes the pictures for the times in time order through one open file and hands
    // each to made (null where none could be made); the picture is valid during the call.
    using FrameHandler = std::function<void(int32_t timeMs, const RgbFrame* picture)>;
    virtual void MakeVideoFrames(const wxString& path, std::vector<int32_t> times, const FrameHandler& made);
    // The main video of a recording with its second video in the lower-right quarter.
    virtual std::unique_ptr<RgbFrame> MakeRecordingFrame(const wxString& path);
    // Kinds without a maker of their own: catalogued recordings from the working
    // folder, object files drawn; none for sound and the rest.
    virtual std::unique_ptr<RgbFrame> MakeForKind(MediaKind kind, const wxString& path);
    // The first frame of the file of path's name in the working folder. Only the name
    // counts; a name that is no plain file name, or a file that is not there, gives
    // none. Nothing is created.
    virtual std::unique_ptr<RgbFrame> MakeWorkingFolderFrame(const wxString& path);
    // The object an object file describes, drawn on a transparent picture of its area
    // (the cached size for an object that covers the whole frame); none for a file
    // that describes no object or an area beyond kMaxObjectSide.
    virtual std::unique_ptr<RgbFrame> MakeObjectPicture(const wxString& path);
    // The folder MakeWorkingFolderFrame looks in; empty for the program's default. Set
    // before requests are queued.
    void SetWorkingFolder(const wxString& folder);
    // Runs when a kind's maker made nothing; its pictures are not cached.
    virtual std::unique_ptr<RgbFrame> MakeFallback(const wxString& path);
    static void PostProcess(RgbFrame& picture, int32_t option, uint32_t colour1, uint32_t colour2);

private:
    void Run();
    void Serve(std::unique_ptr<MediaInfoRequest> request, const std::vector<int32_t>& otherTimes);
    static void CachePicture(const MediaInfoRequest& request, const RgbFrame& picture);
    // Held by every picture maker, so that one picture is made at a time in the process.
    static std::mutex& PictureMakingLock();

    std::mutex m_queueMutex; // guards the fields down to m_stopRequested
    std::condition_variable m_queueChanged;
    std::deque<std::unique_ptr<MediaInfoRequest>> m_queue;
    bool m_stopRequested = false;
    std::thread m_thread; // started by the first accepted request; owner's thread
    std::atomic<int> m_pictureWidth{kCacheWidth}, m_pictureHeight{kCacheHeight};
    ResultHandler m_handler; // set before requests are queued
    wxString m_workingFolder; // guarded by m_queueMutex
    // Cleared when the worker goes, so results still posted are dropped.
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
};
