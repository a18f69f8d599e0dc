/*
 * Hands samples to a blocking PortAudio stream, or paces them by the steady clock while m_stream
 * is null. Open and OpenNull both start with Begin, which closes an earlier stream, sets the
 * format and restarts the clock and frame count; Open then tries to add a real stream. Write adds
 * to m_framesWritten, from which PlayedTime derives the position.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <thread>

#include <portaudio.h>

namespace {
constexpr int64_t kUnitsPerSecond = 10'000'000;
}

AudioDevice::~AudioDevice()
{
    Close();
}

bool AudioDevice::Begin(int sampleRate, int channels)
{
    Close();
    if (sampleRate < 1 || channels < 1)
        return false;
    m_rate = sampleRate;
    m_channels = channels;
    m_framesWritten = 0;
    m_started = std::chrono::steady_clock::now();
    return true;
}

HResult AudioDevice::OpenNull(int sampleRate, int channels)
{
    return Begin(sampleRate, channels) ? S_OK : E_INVALIDARG;
}

HResult AudioDevice::Open(int sampleRate, int channels)
{
    if (!Begin(sampleRate, channels))
        return E_INVALIDARG;
    if (Pa_Initialize() != paNoError)
        return S_OK; // the null device
    PaStream* stream = nullptr;
    // No input channels and no callback: without a callback the stream is in blocking mode, which
    // Pa_WriteStream needs.
    if (Pa_OpenDefaultStream(&stream, 0, channels, paInt16, sampleRate, paFramesPerBufferUnspecified, nullptr,
                             nullptr) != paNoError ||
        Pa_StartStream(stream) != paNoError) {
        // Set when the stream opened but did not start. Pa_Terminate follows in both cases to
        // balance the successful Pa_Initialize.
        if (stream)
            Pa_CloseStream(stream);
        Pa_Terminate();
        return S_OK;
    }
    m_stream = stream;
    return S_OK;
}

void AudioDevice::Close()
{
    if (m_stream) {
        // Aborting drops the samples still queued, where Pa_StopStream would wait until they were
        // played.
        Pa_AbortStream(static_cast<PaStream*>(m_stream));
        Pa_CloseStream(static_cast<PaStream*>(m_stream));
        Pa_Terminate();
        m_stream = nullptr;
    }
    // A rate of 0 is what IsOpen takes as closed.
    m_rate = 0;
    m_channels = 0;
}

HResult AudioDevice::Write(const int16_t* samples, int frameCount)
{
    if (!IsOpen())
        return E_UNEXPECTED;
    if (frameCount <= 0)
        return S_OK;
    if (m_stream) {
        const PaError error = Pa_WriteStream(static_cast<PaStream*>(m_stream), samples, frameCount);
        // An underflow reports a gap before this write; the samples were still taken, so they
        // count as written.
        if (error != paNoError && error != paOutputUnderflowed)
            return E_FAIL;
        m_framesWritten += frameCount;
        return S_OK;
    }
    // The null device takes the samples when the wall clock reaches the start of this
    // buffer, so the writer keeps one buffer ahead like a real device.
    const int64_t due = m_framesWritten.load() * kUnitsPerSecond / m_rate;
    // At 48000 Hz with 9600 frames written, due is 9600 * 10000000 / 48000 = 2000000 units, so
    // this write waits until 200000 microseconds after the start. The first write has due 0 and
    // returns at once.
    std::this_thread::sleep_until(m_started + std::chrono::microseconds(due / 10));
    m_framesWritten += frameCount;
    return S_OK;
}

int64_t AudioDevice::PlayedTime() const
{
    if (!IsOpen())
        return 0;
    const int64_t written = m_framesWritten.load() * kUnitsPerSecond / m_rate;
    if (!m_stream) {
        const auto elapsed = std::chrono::steady_clock::now() - m_started;
        // Capped at what was written, so the position stands still when the writer falls behind
        // the clock.
        return std::min<int64_t>(written, std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * 10);
    }
    const PaStreamInfo* info = Pa_GetStreamInfo(static_cast<PaStream*>(m_stream));
    const int64_t latency = info ? static_cast<int64_t>(info->outputLatency * kUnitsPerSecond) : 0;
    // Early on the latency can exceed what was written: 100 ms written with 150 ms latency gives
    // 0, not a negative time.
    return std::max<int64_t>(written - latency, 0);
}
