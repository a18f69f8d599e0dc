#pragma once
// The waveform the audio level monitor draws: PCM buffers (8 or 16 bits, one or two
// channels) turned into one line of points per channel, x the sample frame and y the
// level (−127 to 128 for 8 bits, −128 to 127 for 16). A buffer longer than the line
// wraps round and overwrites its first points.
//
// Threads: Convert runs on the audio thread, Snapshot on the UI thread; the painter
// gets a copy of a finished line, never one half converted.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

struct LevelPoint {
    int32_t x = 0;
    int32_t y = 0;
};

class AudioLevelPoints {
public:
    // The format of the buffers to come; forgets the lines. Formats other than 8 or 16
    // bits with one or two channels are kept but convert nothing.
    void SetFormat(int channels, int bitsPerSample, int blockAlign);
    // Drops the lines and the format (the monitor closed).
    void Reset();
    // Sizes the lines for buffers of byteCount bytes; false (no lines) when the format
    // gives no whole sample frame.
    bool Allocate(size_t byteCount);
    // Converts one buffer; the first buffer after SetFormat sizes the lines.
    void Convert(const uint8_t* buffer, size_t byteCount);
    // A copy of the lines (one per channel; none before the first buffer).
    std::vector<std::vector<LevelPoint>> Snapshot() const;
    int PointCount() const;

private:
    mutable std::mutex m_mutex; // guards every field
    int m_channels = 0;
    int m_bitsPerSample = 0;
    int m_blockAlign = 0;
    std::vector<std::vector<LevelPoint>> m_lines;
};
