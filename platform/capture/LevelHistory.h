#pragma once
// The level history of a recording: one mean level per 10 ms of 16-bit sound, which
// becomes the waveform of the recorded file. Bytes come in buffers of any length; a
// remainder shorter than one chunk waits for the next buffer.
#include <cstdint>
#include <span>
#include <vector>

class LevelHistory {
public:
    LevelHistory(int samplesPerSecond, int channels);

    void Feed(std::span<const uint8_t> bytes);
    const std::vector<int32_t>& Levels() const { return m_levels; }
    size_t ChunkBytes() const { return m_chunk.size(); }

private:
    void CloseChunk();

    std::vector<int32_t> m_levels;
    std::vector<uint8_t> m_chunk; // one 10 ms chunk
    size_t m_filled = 0;
};
