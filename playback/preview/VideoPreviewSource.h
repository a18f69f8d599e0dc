#pragma once
// The part every video preview window shares (project preview, clip player, transition
// preview): a PreviewSource over a preview pipeline that plays one timeline renderer,
// with its sound, whose device is the clock the pictures follow.
// Frames reach the window's frame target on the UI thread, newest first: when the UI
// falls behind, frames it has not painted yet are replaced, never queued, except the
// frame a seek shows or a play starts from, which the window is given before any later
// one. The end of playback reaches the source's events on the UI thread, after the
// frames handed over before it.
//
// Threads: UI thread, except the pipeline's own threads behind it.
#include <atomic>
#include <memory>
#include <mutex>

#include "playback/preview/PlaybackClock.h"
#include "playback/preview/PreviewAudio.h"
#include "playback/preview/PreviewPipeline.h"
#include "playback/preview/PreviewSource.h"
#include "playback/preview/PreviewSourceEvents.h"
#include "playback/preview/VideoFrameTarget.h"

class VideoPreviewSource : public PreviewSource, private PreviewFrameSink {
public:
    // clock: null for the sound's clock (the wall clock without sound hardware); else it
    // must outlive the source.
    explicit VideoPreviewSource(const PlaybackClock* clock = nullptr);
    ~VideoPreviewSource() override;
    VideoPreviewSource(const VideoPreviewSource&) = delete;
    VideoPreviewSource& operator=(const VideoPreviewSource&) = delete;

    void SetFrameTarget(VideoFrameTarget* target) { m_target = target; }
    // Where the second video's own pictures go, beside the composed ones; null: nowhere.
    void SetSecondFrameTarget(VideoFrameTarget* target);
    void SetEvents(PreviewSourceEvents* events) { m_events = events; }
    // Plays renderer from now on (it must stay until the next call, CloseGraph or the
    // destructor) and shows the frame at the time shown first.
    HResult ShowRenderer(TimelineRenderer& renderer);
    // Releases the renderer; the window shows nothing.
    virtual void CloseGraph();
    // Where the source stands, to show a changed renderer from the same place.
    struct Standing {
        int64_t position = 0;
        bool playing = false;
    };
    // Stops and lets go of the renderer, which may change from now on; the window keeps
    // its picture and the decoders stay open. Show the renderer again to go on.
    Standing Suspend();
    PreviewPipeline& Pipeline() { return m_pipeline; }

    // The time a newly shown renderer starts at.
    int64_t timeShownFirst = 0;

    // PreviewSource
    int64_t GetDuration() override { return m_pipeline.Duration(); }
    void Close() override { CloseGraph(); }
    bool Play() override { return PlayUntil(GetDuration()); }
    bool PlayUntil(int64_t end) override;
    bool IsPlaying() override { return m_pipeline.IsPlaying(); }
    bool CanPlay() override { return HasContent() && GetDuration() > 0; }
    void Pause() override;
    void Stop() override { Pause(); }
    bool IsRunning() override { return m_pipeline.IsPlaying(); }
    int64_t GetPosition() override { return m_pipeline.Position(); }
    void Seek(int64_t t, bool redraw) override;
    bool CanSeek() override { return HasContent(); }
    bool HasContent() override { return m_pipeline.HasContent(); }
    void StepForward() override { m_pipeline.StepForward(); }
    bool CanStepForward() override { return HasContent(); }
    void StepBack() override { m_pipeline.StepBack(); }
    bool CanStepBack() override { return HasContent(); }
    void GetFrameRate(double* out) override;
    // The window showing the frames decides (its region view takes the arrow keys).
    bool HandleKey(int keyCode) override { return m_target && m_target->HandleKey(keyCode); }

private:
    // PreviewFrameSink, on the present thread
    void OnPreviewFrame(int64_t time, const RgbFrame& frame, bool starts) override;
    void OnPreviewSecondFrame(int64_t time, const RgbFrame& second) override;
    void OnPreviewEnded(int64_t position) override;

    // A frame on its way to the window, with its second video picture.
    struct HandOver {
        std::shared_ptr<RgbFrame> main, second;
        int64_t time = 0;
    };
    // Posts ShowNextFrame to the UI thread.
    void PostHandOver();
    // UI thread: gives the window the frame a seek or play started from, else the newest;
    // true when another frame waits.
    bool ShowNextFrame();

    PreviewAudio m_audio;
    int64_t m_playEnd = 0; // where the sound of the current play stops
    VideoFrameTarget* m_target = nullptr;
    VideoFrameTarget* m_secondTarget = nullptr; // UI thread
    std::atomic<bool> m_wantsSecond{false};      // whether second pictures are kept
    TimelineRenderer* m_renderer = nullptr; // the one shown; UI thread
    PreviewSourceEvents* m_events = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true); // UI thread
    std::mutex m_newestMutex;
    HandOver m_starting;                      // guarded: a seek's or play's first frame not yet given
    HandOver m_newest;                        // guarded: the newest frame not yet given
    std::shared_ptr<RgbFrame> m_comingSecond; // guarded: the second picture of the frame handed over next
    bool m_postPending = false;               // guarded: a hand-over to the UI is on its way
    PreviewPipeline m_pipeline;         // last: its threads stop first
};
