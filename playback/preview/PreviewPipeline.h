#pragma once
// Plays a timeline renderer's timeline for the preview windows. Three threads of its
// own: decode renders the group pictures with a render engine that stays open between
// requests (decoders, seeks and scaling are reused), compose draws captions, second
// video and overlay objects onto them, present waits for each frame's time on the
// playback clock and hands it to the sink, dropping frames that come later than one
// frame (playback never drifts behind the clock). Bounded queues sit between them.
//
// Times are frame-accurate on the main video group's frame grid: a seek shows the
// frame that contains the time, Position() is the start of the frame last shown.
// Every seek, pause or stop starts a new generation; frames of an older one are
// dropped wherever they are, so no stale frame shows after a seek.
//
// Threads: the public operations are called from one owning thread (the UI thread or
// a window's request thread); the sink is called on the present thread.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "playback/BoundedQueue.h"
#include "playback/compose/ComposeLists.h"
#include "playback/preview/FramePool.h"
#include "playback/preview/PlaybackClock.h"
#include "playback/preview/PreviewFrameSink.h"
#include "platform/base/HResult.h"
#include "platform/media/probe/RgbFrame.h"
#include "platform/media/render/RenderEngine.h"

class TimelineRenderer;

class PreviewPipeline {
public:
    struct Counts {
        int64_t shown = 0;
        int64_t dropped = 0; // came later than one frame
    };

    PreviewPipeline(PreviewFrameSink& sink, const PlaybackClock& clock);
    ~PreviewPipeline(); // stops and joins the threads
    PreviewPipeline(const PreviewPipeline&) = delete;
    PreviewPipeline& operator=(const PreviewPipeline&) = delete;

    // Takes a copy of the renderer's timeline and composes with the renderer, which
    // must stay alive and unchanged until Unload, the next Load or the destructor.
    // E_FAIL when the renderer has no main video group. Call again after the model
    // changed. Shows nothing by itself.
    HResult Load(TimelineRenderer& renderer);
    void Unload();
    // Copies the loaded renderer's captions and objects again after they were edited
    // without a rebuild; a paused preview shows its frame again with them.
    void RefreshLists();
    // Stops and lets go of the renderer (which may change from now on) but keeps the
    // render engine's decoders open for the next Load.
    void Detach();
    bool HasContent() const;
    int64_t Duration() const;
    double FrameRate() const;
    // 10,000,000 ÷ rate, truncated.
    int64_t FrameLength() const;

    // Shows the frame that contains time (clamped into the media); a seek while playing
    // goes on playing from there.
    HResult Seek(int64_t time);
    // Plays from the position (the frame shown) to the end, or to end (clamped to the
    // duration). False, with nothing changed, without content or when end is not after
    // the position.
    bool Play();
    bool PlayUntil(int64_t end);
    // Stops at the frame shown last.
    void Pause();
    bool IsPlaying() const;
    int64_t Position() const;
    void StepForward();
    void StepBack();

    Counts Statistics() const;
    const wxString& ErrorText() const { return m_error; }

private:
    enum class Produce { Idle, Single, Stream };
    struct Picture {
        uint64_t generation = 0;
        int64_t time = 0;
        bool streamed = false; // paced by the clock; a seek's frame shows at once
        bool end = false;      // no picture: playback ends here
        RgbFrame main, second;
    };

    // Stops producing, forgets the renderer and returns holding the render lock.
    std::unique_lock<std::mutex> StopAndRelease();
    void DecodeLoop();
    void ComposeLoop();
    void PresentLoop();
    enum class Presented { Shown, Stale, Dropped };
    // Waits for the picture's time and hands it to the sink when it is still current.
    // A late frame is dropped unless onTime is false: the last frame before the end is
    // shown late rather than never, so playback always ends on its final picture.
    Presented Present(const Picture& picture, bool onTime = true);
    bool IsCurrent(uint64_t generation) const;
    // Starts a new generation (state lock held): queued frames become stale.
    void NewGeneration();
    bool StartStream(int64_t end);
    int64_t FrameIndexOf(int64_t time) const;
    int64_t TimeOfFrame(int64_t index) const;
    int64_t LastFrameIndex() const;
    // Waits until the clock reaches due; false when the generation changed meanwhile.
    bool WaitUntilDue(int64_t due, uint64_t generation);

    PreviewFrameSink& m_sink;
    const PlaybackClock& m_clock;

    mutable std::mutex m_stateMutex; // guards every field down to m_quit
    std::condition_variable m_stateChanged;
    uint64_t m_generation = 0;
    Produce m_produce = Produce::Idle;
    int64_t m_nextFrame = 0;  // decode: next frame index to render
    int64_t m_endTime = 0;    // decode: a stream stops before this time
    bool m_playing = false;
    int64_t m_anchorClock = 0; // present: clock reading when ...
    int64_t m_anchorTime = 0;  // ... this media time was due
    int64_t m_position = 0;
    Counts m_counts;
    bool m_quit = false;

    // Set by a new generation, cleared when decode takes its next picture: the engine
    // abandons the decoding of a picture that is stale before it is made.
    std::atomic<bool> m_abandonPicture{false};

    // Held by decode and compose while they use the engine or the renderer, and by
    // Load and Unload while they change them.
    std::mutex m_renderMutex;
    RenderEngine m_engine;
    TimelineRenderer* m_renderer = nullptr;
    std::shared_ptr<const ComposeLists> m_lists; // the renderer's captions and objects as loaded
    std::atomic<bool> m_loaded{false};
    int m_mainGroup = -1;
    int m_secondGroup = -1; // -1: no second video composed
    double m_frameRate = 0.0;
    int64_t m_duration = 0;
    wxString m_error; // owning thread

    FramePool m_frames;
    std::mutex m_deliverMutex; // held while a frame is checked and handed to the sink
    BoundedQueue<Picture> m_decoded{3};
    BoundedQueue<Picture> m_composed{3};
    std::thread m_decodeThread, m_composeThread, m_presentThread;
};
