#pragma once
// Captures one device on a thread of its own into a file: a sound source into a WAV
// file, a camera or the screen into a video file (see CaptureWriter). Without a file
// it only reports the sound level (the level meter of an idle pane). Holding drops
// what arrives meanwhile, so the file runs on without a gap when capture resumes;
// pausing keeps writing and counts what is written meanwhile as paused, for the
// project to open that time where the pause began.
// The callbacks run on the capture thread: hand what they get to the UI thread.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wx/string.h>

#include "platform/capture/CaptureDevices.h"
#include "platform/capture/LevelHistory.h"
#include "platform/media/probe/FfmpegHandles.h"

class CaptureWriter;

struct CaptureSettings {
    int width = 0;  // a region of the screen from its top left (0: the whole screen)
    int height = 0;
    int left = 0;
    int top = 0;
    int frameRate = 25;
    int soundBufferMs = 50; // how much sound one buffer holds
    int soundChannels = 2;  // of a sound file: 2, or 1 for mono
    int soundGain = 1;      // what the sound is multiplied by (2: raised by 6 dB), clipped at full scale
};

class CaptureRecorder {
public:
    using LevelCallback = std::function<void(int level)>;
    // The capture ended by itself (device lost, disk full): why. Not called after Stop.
    using EndCallback = std::function<void(const std::string& reason)>;

    CaptureRecorder();
    ~CaptureRecorder();
    CaptureRecorder(const CaptureRecorder&) = delete;
    CaptureRecorder& operator=(const CaptureRecorder&) = delete;

    void SetLevelCallback(LevelCallback callback) { m_onLevel = std::move(callback); }
    void SetEndCallback(EndCallback callback) { m_onEnd = std::move(callback); }

    // Opens the device and the file (output empty: level only) and starts capturing;
    // false with error set when either cannot be opened.
    bool Start(const CaptureSource& source, const wxString& output, const CaptureSettings& settings,
               std::string* error);
    void SetHeld(bool held) { m_held = held; }
    // Once it returns, what is written is counted by the new state: a buffer being
    // counted meanwhile is counted first, so PausedUnits is whole when a pause ends.
    void SetPaused(bool paused);
    // Writes no more than units (100 ns) besides what was written while paused; what
    // arrives later is left out, so a recording ends at its limit however late the
    // stop comes. Negative: none.
    void SetLengthLimit(int64_t units) { m_limit = units; }
    bool IsHeld() const { return m_held; }
    bool IsPaused() const { return m_paused; }
    bool IsRunning() const { return m_thread.joinable(); }
    // Ends the capture and completes the file. The reason the capture ended by itself,
    // or a failure to complete the file; empty when all went well.
    std::string Stop();

    // Length of what was written so far, in 100-ns units, and how much of it was
    // written while paused.
    int64_t RecordedUnits() const { return m_recorded; }
    int64_t PausedUnits() const { return m_pausedUnits; }
    // One mean level per 10 ms of the recorded sound.
    std::vector<int32_t> LevelHistoryValues() const;

private:
    bool OpenInput(const CaptureSource& source, const CaptureSettings& settings, std::string* error);
    bool OpenOutput(const wxString& output, const CaptureSettings& settings, std::string* error);
    void Run();
    // What the limit still lets into the file, in 100-ns units (INT64_MAX: no limit).
    int64_t RoomLeft() const;
    // After a write: the new length, counted as paused while paused.
    void CountWritten();
    // Handles one decoded frame; false with m_reason set when writing failed.
    bool TakeSound(const AVFrame& frame);
    bool TakePicture(const AVFrame& frame, int64_t pts);
    void EndWith(const std::string& reason);

    LevelCallback m_onLevel;
    EndCallback m_onEnd;
    AvFormatInputPtr m_input;
    AvCodecContextPtr m_decoder;
    int m_streamIndex = -1;
    int m_soundGain = 1;
    bool m_video = false;
    AVRational m_frameRate{25, 1};
    std::unique_ptr<CaptureWriter> m_writer;
    SwrContextPtr m_resampler;
    SwsContextPtr m_scaler;
    AvFramePtr m_picture;
    std::vector<int16_t> m_soundBuffer;
    int64_t m_firstPts = -1; // microseconds
    int64_t m_holdFrom = -1;
    int64_t m_heldTotal = 0;
    int64_t m_lastFrame = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_paused{false};
    std::atomic<int64_t> m_recorded{0};
    std::atomic<int64_t> m_pausedUnits{0};
    std::mutex m_countLock; // held while a write is counted and while the pause switches
    std::atomic<int64_t> m_limit{-1};
    std::atomic<bool> m_endedByItself{false};
    mutable std::mutex m_lock; // guards m_reason and m_history
    std::string m_reason;
    LevelHistory m_history{44100, 2};
};
