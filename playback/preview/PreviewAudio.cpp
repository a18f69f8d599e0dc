/*
 * Renders a timeline's audio group on a worker thread, writes it to the device and reports what
 * the device has played as a clock. Load picks the group and format, Start opens the device and
 * launches PlayLoop, and Stop ends the thread and banks the played time in m_offset. Load, Unload
 * and Start all call Stop first, so the engine and the format never change under a running
 * PlayLoop.
 */
#include "playback/preview/PreviewAudio.h"

#include <algorithm>
#include <vector>

#include "playback/renderer/TimelineRenderer.h"
#include "platform/thread/ThreadName.h"

namespace {
constexpr int kBuffersPerSecond = 20;
}

PreviewAudio::PreviewAudio() : m_engine(GetUiDispatcher()) {}

PreviewAudio::~PreviewAudio()
{
    Stop();
}

void PreviewAudio::Load(const TimelineRenderer& renderer)
{
    Stop();
    m_group = -1;
    const EditGroup* group = renderer.AudioGroup();
    if (!group || group->SampleRate() <= 0 || group->Channels() <= 0 ||
        Failed(m_engine.SetTimeline(renderer.Timeline())))
        return;
    m_group = renderer.audioGroup;
    m_rate = group->SampleRate();
    m_channels = group->Channels();
}

void PreviewAudio::Unload()
{
    Stop();
    m_group = -1;
    m_engine.ScrapIt();
}

void PreviewAudio::Start(int64_t from, int64_t end)
{
    Stop();
    {
        std::lock_guard lock(m_deviceMutex);
        // Silence needs no sound hardware: the null device keeps the time.
        if (Failed(m_group >= 0 ? m_device.Open(m_rate, m_channels) : m_device.OpenNull(m_rate, m_channels)))
            return;
    }
    // Units of 100 ns become sample frames, rounded down: at 48000 Hz, 5,000,000 units (half a
    // second) give frame 24000.
    const int64_t first = from * m_rate / 10'000'000;
    const int64_t last = end * m_rate / 10'000'000;
    m_thread = std::thread([this, first, last] { PlayLoop(first, last); });
}

void PreviewAudio::Stop()
{
    // The thread is joined before the device closes because PlayLoop writes without taking
    // m_deviceMutex. The flag is cleared afterwards, or the next PlayLoop would end at once.
    m_halt = true;
    if (m_thread.joinable())
        m_thread.join();
    m_halt = false;
    std::lock_guard lock(m_deviceMutex);
    if (m_device.IsOpen()) {
        // Banked before Close, under the same lock Now takes, so a reader never sees the clock
        // fall back.
        m_offset += m_device.PlayedTime();
        m_device.Close();
    }
}

int64_t PreviewAudio::Now() const
{
    std::lock_guard lock(m_deviceMutex);
    return m_offset + (m_device.IsOpen() ? m_device.PlayedTime() : 0);
}

void PreviewAudio::PlayLoop(int64_t firstFrame, int64_t endFrame)
{
    NameCurrentThread("fw-prev-audio");
    const int bufferFrames = std::max(1, m_rate / kBuffersPerSecond);
    std::vector<int16_t> samples;
    // Past the end it plays silence until stopped, so that the clock runs on while
    // the device still holds the last of the sound and the last pictures come due.
    for (int64_t frame = firstFrame; !m_halt; frame += bufferFrames) {
        samples.assign(static_cast<size_t>(bufferFrames) * m_channels, 0);
        // With 2400-frame buffers and 1000 frames left, only 1000 are rendered; past the end the
        // clamp gives 0 and the engine is not asked.
        const int count = static_cast<int>(std::clamp<int64_t>(endFrame - frame, 0, bufferFrames));
        if (m_group >= 0 && count > 0 && Failed(m_engine.RenderAudio(m_group, frame, count, samples)))
            samples.assign(static_cast<size_t>(bufferFrames) * m_channels, 0); // a gap plays as silence
        samples.resize(static_cast<size_t>(bufferFrames) * m_channels, 0);
        if (Failed(m_device.Write(samples.data(), bufferFrames)))
            return;
    }
}
