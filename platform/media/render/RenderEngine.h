#pragma once
// Renders an editing timeline: the frames of its video groups at each group's rate and
// size and the PCM buffers of its audio groups, over a render range. Single pictures
// and sample spans can be asked for directly (still frames, scrubbing); a run renders
// the whole range on a worker thread into a sink and tells its listener, on the UI
// thread, whether it completed, was aborted by the user or stopped on an error.
//
// Threads: every public operation is called from the owning thread. While a run is
// going, the timeline, range and direct rendering are refused (E_UNEXPECTED).
#include <atomic>
#include <memory>
#include <thread>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/edit/EditTimeline.h"
#include "platform/media/render/AudioMixer.h"
#include "platform/media/render/RenderSink.h"
#include "platform/media/render/SourceReaderPool.h"
#include "platform/media/render/VideoCompositor.h"
#include "platform/thread/UiDispatcher.h"

class RenderEngine {
public:
    explicit RenderEngine(UiDispatcher& dispatcher);
    ~RenderEngine(); // aborts a run and waits for it
    RenderEngine(const RenderEngine&) = delete;
    RenderEngine& operator=(const RenderEngine&) = delete;

    // Renders a copy of the timeline, so that the caller may edit its own meanwhile.
    HResult SetTimeline(const EditTimeline& timeline);
    const EditTimeline& Timeline() const { return m_timeline; }

    // [start, stop); a stop below 0 means the end of the timeline. E_INVALIDARG when
    // start is negative or after stop.
    HResult SetRenderRange(int64_t start, int64_t stop);
    int64_t RangeStart() const { return m_rangeStart; }
    // The stop in force: the given one, or the timeline's duration.
    int64_t RangeStop() const;

    // The picture of a video group at time. E_INVALIDARG for a group that is not video.
    HResult RenderFrame(int groupIndex, int64_t time, RgbFrame& out);
    // frameCount sample frames of an audio group from sample frame firstFrame on.
    HResult RenderAudio(int groupIndex, int64_t firstFrame, int frameCount, std::vector<int16_t>& out);

    // Starts a run over the render range. The sink is called on the render thread;
    // sink and listener must outlive the run (the listener may be null).
    HResult Run(RenderSink& sink, RenderEventListener* listener);
    // Asks a run to stop; it ends with a user abort.
    void Abort();
    // Waits for the run to end; its result (S_OK, E_ABORT or the failure).
    HResult Wait();
    bool IsRunning() const { return m_running.load(); }

    // Closes every decoder; the next render opens what it needs again.
    HResult ScrapIt();
    // Decoder threads per video file (0: automatic).
    void SetDecoderThreads(int threads) { m_readers.SetDecoderThreads(threads); }
    // While *abandon holds, RenderFrame gives up decoding towards its picture and fails
    // with E_ABORT (a newer request has made the picture useless). Null: never.
    void SetAbandonFlag(const std::atomic<bool>* abandon) { m_readers.SetAbandonFlag(abandon); }
    // Pictures converted out of YUV are rounded exactly (productions); set before the
    // first render. The preview keeps the faster rounding.
    void SetExactColour(bool exact) { m_readers.SetExactColour(exact); }

    // What failed last.
    const wxString& ErrorText() const { return m_error; }

private:
    HResult RunRange(RenderSink& sink); // on the render thread
    void Finish(HResult result, RenderEventListener* listener);

    UiDispatcher& m_dispatcher;
    EditTimeline m_timeline;
    int64_t m_rangeStart = 0;
    int64_t m_rangeStop = -1;
    SourceReaderPool m_readers;
    VideoCompositor m_compositor{m_readers};
    AudioMixer m_mixer{m_readers};
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_abort{false};
    HResult m_runResult = S_OK; // written by the render thread, read after joining
    wxString m_error;           // render thread while running, owner otherwise
    // Cleared when the engine goes, so that an event still queued does not reach a
    // listener that went with it.
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
};
