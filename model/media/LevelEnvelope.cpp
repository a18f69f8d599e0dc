/*
 * Reduces a sound file to one peak per fixed block of time and answers range queries from those
 * peaks. Decode reads the file in batches of blocks; a file that can't be opened or has no usable
 * sound gives an empty envelope, which PeakOver reports as silence.
 */
#include "model/media/LevelEnvelope.h"

#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/probe/MediaProbe.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SamplesPerBlock = static_cast<int>(LevelEnvelope::SampleRate * LevelEnvelope::BlockUnits / 10'000'000);
// Sound longer than this is read only this far: the levels serve the timeline views.
constexpr int64_t MaximumBlocks = 6 * 60 * 60 * 100;

} // namespace

LevelEnvelope LevelEnvelope::FromPeaks(std::vector<float> peaks)
{
    LevelEnvelope envelope;
    envelope.m_peaks = std::move(peaks);
    return envelope;
}

LevelEnvelope LevelEnvelope::Decode(const wxString& path)
{
    MediaProbe probe;
    if (Failed(probe.Open(path)) || !probe.Facts().audioUsable)
        return {};
    // Rounded up, so a last block that is only partly filled still counts.
    const int64_t blocks = std::min(MaximumBlocks, (probe.Facts().duration + BlockUnits - 1) / BlockUnits);
    // Read in the file's own channels, so that no remix changes the levels.
    const int channels = std::clamp<int>(probe.Facts().audioFormat.channels, 1, 8);
    AudioStreamReader reader;
    if (Failed(reader.Open(path, SampleRate, channels)))
        return {};
    std::vector<float> peaks;
    peaks.reserve(static_cast<size_t>(std::max<int64_t>(blocks, 0)));
    constexpr int BlocksPerRead = 100;
    const int valuesPerBlock = SamplesPerBlock * channels;
    std::vector<float> samples(static_cast<size_t>(valuesPerBlock * BlocksPerRead));
    for (int64_t block = 0; block < blocks; block += BlocksPerRead) {
        // The last batch may be short: 250 blocks are read as 100, 100 and 50.
        const int count = static_cast<int>(std::min<int64_t>(BlocksPerRead, blocks - block));
        // A failed read ends the decoding but keeps the peaks found so far; the rest then counts
        // as silent.
        if (Failed(reader.Read(block * SamplesPerBlock, count * SamplesPerBlock, samples.data())))
            break;
        for (int b = 0; b < count; ++b) {
            float peak = 0.0f;
            // Runs over the values of all channels, so the block's peak is that of its loudest
            // channel.
            for (int s = 0; s < valuesPerBlock; ++s)
                peak = std::max(peak, std::fabs(samples[static_cast<size_t>(b * valuesPerBlock + s)]));
            peaks.push_back(std::min(peak, 1.0f));
        }
    }
    return FromPeaks(std::move(peaks));
}

// Blocks that the range only touches count whole: from 1.5 to 2.1 blocks reads blocks 1 and 2.
// Parts outside the envelope add nothing.
float LevelEnvelope::PeakOver(int64_t from, int64_t to) const
{
    if (to <= from || m_peaks.empty())
        return 0.0f;
    const int64_t first = std::max<int64_t>(0, from / BlockUnits);
    const int64_t last = std::min<int64_t>(static_cast<int64_t>(m_peaks.size()), (to + BlockUnits - 1) / BlockUnits);
    float peak = 0.0f;
    for (int64_t block = first; block < last; ++block)
        peak = std::max(peak, m_peaks[static_cast<size_t>(block)]);
    return peak;
}
