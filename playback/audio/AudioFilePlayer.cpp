/*
 * Plays the sound of a media file on a thread of its own. Open probes the file and fixes the
 * output format, PlayUntil opens the device and starts the thread, and PlayLoop decodes, writes to
 * the device and feeds the level meter buffer by buffer. While playing, the position comes from
 * the device's played time added to the start time; otherwise it is the stored one. Halt joins the
 * thread, and methods that change the file or position call it first.
 */
#include "playback/audio/AudioFilePlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/probe/MediaProbe.h"
#include "platform/thread/ThreadName.h"

namespace {
constexpr int64_t kUnitsPerSecond = 10'000'000;
}

AudioFilePlayer::~AudioFilePlayer()
{
    Halt();
}

void AudioFilePlayer::SetHandlers(std::function<void()> onBuffer, std::function<void()> onEnded)
{
    // The playback thread calls the handlers under this same mutex, so once this returns the old
    // ones are no longer running.
    std::lock_guard lock(m_handlerMutex);
    m_onBuffer = std::move(onBuffer);
    m_onEnded = std::move(onEnded);
}

HResult AudioFilePlayer::Open(const wxString& path)
{
    // Closing first means that a file which fails the probe leaves the player empty and not on the
    // previous file.
    Close();
    MediaProbe probe;
    if (Failed(probe.Open(path)) || !probe.Facts().hasAudio || !probe.Facts().audioUsable)
        return E_FAIL;
    const WaveFormat& format = probe.Facts().audioFormat;
    // The device plays at most two channels; a format the probe left unset plays as
    // 44.1 kHz stereo.
    m_rate = format.samplesPerSecond > 0 && format.samplesPerSecond <= 384000 ? static_cast<int>(format.samplesPerSecond)
                                                                              : 44100;
    m_channels = std::clamp<int>(format.channels, 1, 2);
    m_duration = probe.Facts().duration;
    // 16-bit samples make a frame of two bytes per channel, 4 for stereo, matching what PlayLoop
    // hands to Convert.
    m_levels.SetFormat(m_channels, 16, m_channels * 2);
    m_path = path;
    m_position = 0;
    return S_OK;
}

void AudioFilePlayer::Close()
{
    Halt();
    m_path.clear();
    m_duration = 0;
    m_position = 0;
    m_levels.Reset();
}

void AudioFilePlayer::Halt()
{
    m_halt = true;
    // A thread that ended by itself is still joinable and must be joined before PlayUntil assigns
    // a new one, or the program would terminate. For the same reason a handler, which runs on that
    // thread, must not call into here.
    if (m_thread.joinable())
        m_thread.join();
    if (m_playing.exchange(false))
        m_position = GetPosition();
    m_halt = false;
}

int64_t AudioFilePlayer::GetPosition()
{
    if (!m_playing)
        return m_position;
    return std::min(m_startTime.load() + m_device.PlayedTime(), m_duration);
}

void AudioFilePlayer::Seek(int64_t t, bool)
{
    // Read before Halt, which clears the flag.
    const bool wasPlaying = m_playing;
    Halt();
    m_position = std::clamp<int64_t>(t, 0, m_duration);
    if (wasPlaying)
        Play();
}

bool AudioFilePlayer::PlayUntil(int64_t end)
{
    Halt();
    end = std::min(end, m_duration);
    if (!HasContent() || m_position >= end)
        return false;
    m_startTime = m_position.load();
    // Times become frame numbers: 2 seconds, or 20,000,000 units, at 44,100 Hz is frame 88,200.
    const int64_t first = m_position * m_rate / kUnitsPerSecond;
    const int64_t last = end * m_rate / kUnitsPerSecond;
    if (Failed(m_device.Open(m_rate, m_channels)))
        return false;
    // Set before the thread starts, so that a very short run cannot clear the flag first and have
    // it set again here.
    m_playing = true;
    m_thread = std::thread([this, first, last] { PlayLoop(first, last); });
    return true;
}

void AudioFilePlayer::PlayLoop(int64_t startFrame, int64_t endFrame)
{
    NameCurrentThread("fw-audio-play");
    AudioStreamReader reader;
    if (Succeeded(reader.Open(m_path, m_rate, m_channels))) {
        const int bufferFrames = std::max(1, m_rate / kBuffersPerSecond);
        std::vector<float> decoded(static_cast<size_t>(bufferFrames) * m_channels);
        std::vector<int16_t> pcm(decoded.size());
        for (int64_t frame = startFrame; !m_halt; frame += bufferFrames) {
            // The last buffer may be shorter: 5,000 frames in buffers of 2,205 go out as 2,205,
            // 2,205 and 590.
            const int count = static_cast<int>(std::min<int64_t>(bufferFrames, endFrame - frame));
            if (count <= 0)
                break;
            if (Failed(reader.Read(frame, count, decoded.data())))
                break;
            const size_t values = static_cast<size_t>(count) * m_channels;
            // Decoded values can exceed full scale; clamping first keeps 1.5 at 32767, where the
            // cast would otherwise wrap.
            for (size_t i = 0; i < values; ++i)
                pcm[i] = static_cast<int16_t>(std::lround(std::clamp(decoded[i], -1.0f, 1.0f) * 32767.0f));
            if (Failed(m_device.Write(pcm.data(), count)))
                break;
            // The levels are updated before the handler runs, so it finds those of the buffer just
            // written.
            m_levels.Convert(reinterpret_cast<const uint8_t*>(pcm.data()), values * sizeof(int16_t));
            std::lock_guard lock(m_handlerMutex);
            if (m_onBuffer)
                m_onBuffer();
        }
    }
    if (!m_halt) {
        // Ended by itself (or on a read error): it stops where it got to.
        m_position = std::min(m_startTime.load() + m_device.PlayedTime(), m_duration);
        // Cleared only after the position is stored, so GetPosition does not fall back to an
        // outdated one in between.
        m_playing = false;
        std::lock_guard lock(m_handlerMutex);
        if (m_onEnded)
            m_onEnded();
    }
}
