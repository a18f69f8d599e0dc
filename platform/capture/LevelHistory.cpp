/*
 * Gathers sound bytes in m_chunk across calls of Feed; CloseChunk turns each full chunk into one
 * mean level.
 */
#include "platform/capture/LevelHistory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// At 44100 Hz stereo a chunk is 2 * 441 * 2 = 1764 bytes. A rate below 100 gives an empty chunk,
// and Feed then ignores its input.
LevelHistory::LevelHistory(int samplesPerSecond, int channels)
    : m_chunk(static_cast<size_t>(2 * (samplesPerSecond / 100) * channels))
{
}

void LevelHistory::Feed(std::span<const uint8_t> bytes)
{
    if (m_chunk.empty())
        return;
    while (!bytes.empty()) {
        const size_t taken = std::min(bytes.size(), m_chunk.size() - m_filled);
        std::memcpy(m_chunk.data() + m_filled, bytes.data(), taken);
        m_filled += taken;
        bytes = bytes.subspan(taken);
        if (m_filled == m_chunk.size())
            CloseChunk();
    }
}

void LevelHistory::CloseChunk()
{
    const size_t count = m_chunk.size() / 2;
    int64_t sum = 0;
    for (size_t index = 0; index < count; ++index) {
        int16_t sample = 0;
        std::memcpy(&sample, m_chunk.data() + 2 * index, 2);
        // Widened before abs, since 32768 does not fit 16 bits.
        sum += std::abs(static_cast<int>(sample));
    }
    m_levels.push_back(static_cast<int32_t>(sum / static_cast<int64_t>(count)));
    m_filled = 0;
}
