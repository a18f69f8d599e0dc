#pragma once
// The sound of a previewed timeline and the clock its pictures follow. While playing, a
// thread of its own renders the timeline's audio group (with its own render engine,
// so picture decoding never waits for it) and plays it on the audio device; the clock
// is what the device has played. Without an audio group, or without sound hardware,
// the null device paces the clock by the wall clock. Between plays the clock stands.
//
// Threads: Load, Start and Stop on the owning thread; Now on any thread.
#include <atomic>
#include <mutex>
#include <thread>

#include "playback/preview/PlaybackClock.h"
#include "platform/audio/AudioDevice.h"
#include "platform/media/render/RenderEngine.h"

class TimelineRenderer;

class PreviewAudio : public PlaybackClock {
public:
    PreviewAudio();
    ~PreviewAudio() override;

    // Takes a copy of the renderer's audio group (none: silence paced by the wall clock).
    void Load(const TimelineRenderer& renderer);
    void Unload();
    // Plays [from, end) of the timeline's sound.
    void Start(int64_t from, int64_t end);
    void Stop();

    int64_t Now() const override;

private:
    void PlayLoop(int64_t firstFrame, int64_t endFrame);

    RenderEngine m_engine; // the play thread while it runs, else the owner
    int m_group = -1;
    int m_rate = 48000;
    int m_channels = 2;
    mutable std::mutex m_deviceMutex; // guards m_device's opening and closing against Now
    AudioDevice m_device;
    std::atomic<int64_t> m_offset{0}; // the clock's reading when the device last opened
    std::thread m_thread;
    std::atomic<bool> m_halt{false};
};
