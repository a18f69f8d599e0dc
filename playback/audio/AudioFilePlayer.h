#pragma once
// Plays the sound of one file for the audio level monitor: decodes it on a thread of
// its own, plays it on the audio device (the null device without sound hardware) and
// turns every buffer into the waveform lines the monitor draws. The position follows
// the device's clock.
//
// Threads: the PreviewSource operations run on the UI thread; the play thread writes
// the device and the lines and calls the handlers, which post to the UI thread.
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include <wx/string.h>

#include "playback/audio/AudioLevelPoints.h"
#include "playback/preview/PreviewSource.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/HResult.h"

class AudioFilePlayer : public PreviewSource {
public:
    // Buffers per second: how often the waveform changes.
    static constexpr int kBuffersPerSecond = 10;

    AudioFilePlayer() = default;
    ~AudioFilePlayer() override;

    // Loads the file (nothing plays yet). E_FAIL for a file without sound.
    HResult Open(const wxString& path);
    const AudioLevelPoints& Levels() const { return m_levels; }
    // Called on the play thread after each buffer, and once when playback ended.
    void SetHandlers(std::function<void()> onBuffer, std::function<void()> onEnded);

    // PreviewSource
    int64_t GetDuration() override { return m_duration; }
    void Close() override;
    bool Play() override { return PlayUntil(m_duration); }
    bool PlayUntil(int64_t end) override;
    bool IsPlaying() override { return m_playing; }
    bool CanPlay() override { return HasContent(); }
    void Pause() override { Halt(); }
    void Stop() override { Halt(); }
    bool IsRunning() override { return m_playing; }
    int64_t GetPosition() override;
    void Seek(int64_t t, bool redraw) override;
    bool CanSeek() override { return HasContent(); }
    bool HasContent() override { return !m_path.empty(); }
    void GetFrameRate(double*) override {}

private:
    void Halt();
    void PlayLoop(int64_t startFrame, int64_t endFrame);

    wxString m_path;     // UI thread
    int64_t m_duration = 0;
    int m_rate = 0;
    int m_channels = 0;
    AudioLevelPoints m_levels;
    AudioDevice m_device; // play thread while playing
    std::thread m_thread;
    std::atomic<bool> m_playing{false};
    std::atomic<bool> m_halt{false};
    std::atomic<int64_t> m_startTime{0}; // the media time at which the device's clock began
    std::atomic<int64_t> m_position{0};   // while not playing
    std::mutex m_handlerMutex;
    std::function<void()> m_onBuffer, m_onEnded; // guarded by m_handlerMutex
};
