/*
 * Turns raw PCM buffers into per-channel lines of points that a painter can copy out at leisure. A
 * format is set first, which empties the lines; the next converted buffer then sizes them, and
 * later buffers overwrite the points in place. One mutex covers format and lines together, so a
 * format change on one thread can't mix with a conversion on another.
 */
#include "playback/audio/AudioLevelPoints.h"

#include <cstring>

void AudioLevelPoints::SetFormat(int channels, int bitsPerSample, int blockAlign)
{
    std::lock_guard lock(m_mutex);
    m_channels = channels;
    m_bitsPerSample = bitsPerSample;
    m_blockAlign = blockAlign;
    m_lines.clear();
}

void AudioLevelPoints::Reset()
{
    SetFormat(0, 0, 0);
}

bool AudioLevelPoints::Allocate(size_t byteCount)
{
    std::lock_guard lock(m_mutex);
    m_lines.clear();
    // A failed format query leaves 0 channels or bits: no division by them.
    const int bytesPerFrame = m_bitsPerSample * m_channels / 8;
    if (bytesPerFrame <= 0 || m_channels > 2)
        return false;
    // With 16 bits and two channels a frame takes 4 bytes, so 17640 bytes give 4410 points per
    // channel.
    const size_t count = byteCount / static_cast<size_t>(bytesPerFrame);
    if (count == 0)
        return false;
    m_lines.assign(static_cast<size_t>(m_channels), std::vector<LevelPoint>(count));
    for (auto& line : m_lines)
        for (size_t i = 0; i < count; ++i)
            line[i].x = static_cast<int32_t>(i);
    return true;
}

void AudioLevelPoints::Convert(const uint8_t* buffer, size_t byteCount)
{
    bool sized = false;
    {
        // The lock is let go before Allocate, which takes the same non-recursive mutex itself.
        std::lock_guard lock(m_mutex);
        sized = !m_lines.empty();
    }
    if (!sized && !Allocate(byteCount))
        return;
    // The lines are tested again under this lock, since SetFormat may have emptied them in
    // between.
    std::lock_guard lock(m_mutex);
    // The sums stand for 8 bits with one or two channels (9, 10) and 16 bits likewise (17, 18).
    const int kind = m_channels + m_bitsPerSample;
    if (m_blockAlign <= 0 || m_lines.empty() || (kind != 9 && kind != 10 && kind != 17 && kind != 18))
        return;
    const size_t frames = byteCount / static_cast<size_t>(m_blockAlign);
    const size_t points = m_lines[0].size();
    // Each frame must hold every channel's sample.
    if (static_cast<size_t>(m_blockAlign) < static_cast<size_t>(m_channels * m_bitsPerSample / 8))
        return;
    size_t index = 0;
    for (size_t frame = 0; frame < frames; ++frame, index = (index + 1) % points) {
        const uint8_t* sample = buffer + frame * static_cast<size_t>(m_blockAlign);
        for (int channel = 0; channel < m_channels; ++channel) {
            int32_t level = 0;
            if (m_bitsPerSample == 8) {
                level = static_cast<int32_t>(sample[channel]) - 127;
            } else {
                int16_t value = 0;
                // Copied bytewise because the buffer need not be aligned for 16-bit reads.
                std::memcpy(&value, sample + 2 * channel, sizeof value);
                level = value / 256;
            }
            m_lines[static_cast<size_t>(channel)][index].y = level;
        }
    }
}

std::vector<std::vector<LevelPoint>> AudioLevelPoints::Snapshot() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

int AudioLevelPoints::PointCount() const
{
    std::lock_guard lock(m_mutex);
    return m_lines.empty() ? 0 : static_cast<int>(m_lines[0].size());
}
