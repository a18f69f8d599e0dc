#pragma once
// Plays interleaved 16-bit PCM on the default output device. Where no device opens
// (a machine without sound, CI, tests) it becomes a null device that takes the samples
// at the pace of the wall clock, so whatever plays against its clock still runs in
// real time.
//
// Threads: one thread writes (Write blocks until the device took the samples);
// PlayedTime may be read from any thread.
#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/base/HResult.h"

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default output for the format; S_OK also when it fell back to the null
    // device. E_INVALIDARG for a rate or channel count below 1.
    HResult Open(int sampleRate, int channels);
    // The null device alone, for silence.
    HResult OpenNull(int sampleRate, int channels);
    void Close();
    bool IsOpen() const { return m_rate > 0; }
    bool IsNull() const { return m_stream == nullptr; }
    int SampleRate() const { return m_rate; }
    int Channels() const { return m_channels; }

    // Plays frameCount sample frames (frameCount × Channels() values); blocks while the
    // device is full.
    HResult Write(const int16_t* samples, int frameCount);
    // How long has been heard since Open, in 100-ns units: what was written less what
    // still waits in the device.
    int64_t PlayedTime() const;

private:
    // Sets the format and starts the clock; false for a rate or channel count below 1.
    bool Begin(int sampleRate, int channels);

    void* m_stream = nullptr; // the PortAudio stream; null for the null device
    int m_rate = 0;
    int m_channels = 0;
    std::atomic<int64_t> m_framesWritten{0};
    std::chrono::steady_clock::time_point m_started;
};
