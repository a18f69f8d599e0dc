#pragma once
// The file-writer end of a production render, a pipeline of three threads joined by
// bounded queues, so that a stage held up for a moment (another program on the cores)
// leaves the others work in hand and the encoder never waits for a frame:
//   the render thread decodes the main and second video pictures and mixes the sound
//   of each time (the engine's work) and hands them on, decoded pictures by reference;
//   "fw-compose" makes the output frame (OutputFrameComposer) in the encoder's format;
//   "fw-encode" feeds the encoder and writes the file.
//
// Threads: Start and Finish on the job's thread; OnVideoPicture and OnAudioBuffer on
// the render thread; the other two stages on their own threads.
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/media/render/RenderSink.h"
#include "playback/BoundedQueue.h"
#include "playback/preview/FramePool.h"
#include "production/encoding/HeldPicture.h"
#include "production/encoding/MediaFileEncoder.h"
#include "production/encoding/OutputFrameComposer.h"

class FileWriterSink : public RenderSink {
public:
    // Pieces waiting for each stage at most.
    static constexpr size_t kQueueCapacity = 6;
    // Pictures encoded between two hand-backs of freed memory (about two seconds).
    static constexpr int64_t kPicturesBetweenReleases = 64;

    struct Groups {
        int main = -1;
        int second = -1; // -1: no second video
        int audio = -1;  // -1: no sound
    };

    // compositor and overlays are set up by the caller and outlive the sink's run.
    // position receives the time of the last piece encoded, from the range start.
    FileWriterSink(const OverlayCompositor& compositor, const OverlayRenderer& overlays, Groups groups,
                   int64_t rangeStart, std::atomic<int64_t>& position);
    ~FileWriterSink() override;

    // Called on the render thread before each piece is handed on: returns when the
    // work may go on (a production held while the user is asked whether to stop it).
    void SetWaitWhileHeld(std::function<void()> wait) { m_waitWhileHeld = std::move(wait); }
    // Opens the file and starts the compose and encode threads.
    HResult Start(const EncoderSettings& settings, wxString* error);
    // Waits for the queues to drain and finishes the file (cancelled: only stops).
    HResult Finish(bool cancelled);
    wxString ErrorText() const;

    HResult OnVideoPicture(int groupIndex, int64_t time, VideoPicture& picture) override;
    HResult OnAudioBuffer(int groupIndex, int64_t time, const AudioBuffer& buffer) override;
    bool TakesGroup(int groupIndex) const override;
    // Why the encoder stopped taking pictures and sound (a full disk, a codec failure).
    wxString FailureText() const override;

private:
    struct Piece {
        enum class Kind { Video, Audio, End } kind = Kind::End;
        int64_t time = 0;
        HeldPicture main, second; // to compose
        AvFramePtr frame;         // composed, to encode
        std::vector<int16_t> samples;
    };
    // Hands a piece to the compose stage (render thread).
    HResult Send(Piece&& piece);
    void ComposeLoop();
    void EncodeLoop();
    // Records a stage's failure and stops every stage.
    void Fail(const wxString& error);

    Groups m_groups; // the video groups are dropped for a sound-only output
    const int64_t m_rangeStart;
    int m_channels = 2;

    // Render thread: the pictures of the time being gathered.
    Piece m_gathering;
    int64_t m_mainTime = -1, m_secondTime = -1;

    FramePool m_pool; // RGB copies, any thread
    OutputFrameComposer m_composer; // compose thread while running
    MediaFileEncoder m_encoder;     // encode thread while running
    BoundedQueue<Piece> m_toCompose{kQueueCapacity};
    BoundedQueue<Piece> m_toEncode{kQueueCapacity};
    std::atomic<bool> m_failed{false};
    mutable std::mutex m_errorLock;
    wxString m_error; // guarded by m_errorLock
    std::atomic<int64_t>& m_position;
    std::function<void()> m_waitWhileHeld;
    std::thread m_composeThread, m_encodeThread;
    bool m_finished = false; // owner
};
