#pragma once
// The file-writer end of a production render: takes the main and second video
// pictures and the mixed sound of each time from the render engine, composes the
// output frame (pictures, captions, overlay objects) as the still frame and the
// preview do, and hands it through a bounded queue to an encoder thread, so that
// decoding and compositing (render thread) overlap with encoding (this sink's
// thread and the codec's own).
//
// Threads: Start and Finish on the job's thread; OnVideoFrame and OnAudioBuffer on
// the render thread; the encoder runs on the sink's own thread "fw-encode".
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "playback/OverlayCompositor.h"
#include "playback/OverlayRenderer.h"
#include "platform/media/render/RenderSink.h"
#include "production/MediaFileEncoder.h"

class FileWriterSink : public RenderSink {
public:
    // Pictures and sound buffers waiting for the encoder at most.
    static constexpr size_t kQueueCapacity = 8;

    struct Groups {
        int main = -1;
        int second = -1; // -1: no second video
        int audio = -1;  // -1: no sound
    };

    // compositor and overlays are set up by the caller and outlive the sink's run.
    // position receives the time of the last frame composed, from the range start.
    FileWriterSink(const OverlayCompositor& compositor, const OverlayRenderer& overlays, Groups groups,
                   int64_t rangeStart, std::atomic<int64_t>& position);
    ~FileWriterSink() override;

    // Opens the file and starts the encoder thread.
    HResult Start(const EncoderSettings& settings, wxString* error);
    // Waits for the queue to drain and finishes the file (cancelled: only stops).
    HResult Finish(bool cancelled);
    const wxString& ErrorText() const { return m_error; }

    HResult OnVideoFrame(int groupIndex, int64_t time, const RgbFrame& frame) override;
    HResult OnAudioBuffer(int groupIndex, int64_t time, const AudioBuffer& buffer) override;
    // Why the encoder stopped taking pictures and sound (a full disk, a codec failure).
    wxString FailureText() const override;

private:
    struct Piece {
        bool video = false;
        RgbFrame frame;
        std::vector<int16_t> samples;
    };
    HResult Push(Piece&& piece);
    Piece TakeSpare(); // a recycled piece, render thread
    HResult Compose(int64_t time);
    void EncodeLoop(); // the encoder thread

    const OverlayCompositor& m_compositor;
    const OverlayRenderer& m_overlays;
    const Groups m_groups;
    const int64_t m_rangeStart;
    int m_channels = 2;

    // Render thread.
    const RgbFrame* m_main = nullptr;
    const RgbFrame* m_second = nullptr;
    int64_t m_mainTime = -1, m_secondTime = -1;

    MediaFileEncoder m_encoder; // encoder thread while running
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Piece> m_queue;  // guarded by m_mutex
    std::vector<Piece> m_spare; // guarded by m_mutex
    bool m_closing = false;     // guarded by m_mutex
    bool m_failed = false;      // guarded by m_mutex
    wxString m_error;           // guarded by m_mutex while running, owner's after Finish
    std::atomic<int64_t>& m_position;
    std::thread m_thread;
};
