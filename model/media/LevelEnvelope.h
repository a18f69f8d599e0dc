#pragma once
// The loudness of a file's sound over time: the peak of each 10 ms block, decoded once
// and shared by every item that plays the file.
#include <cstdint>
#include <vector>

#include <wx/string.h>

class LevelEnvelope {
public:
    static constexpr int64_t BlockUnits = 100'000; // 10 ms
    static constexpr int SampleRate = 8000;

    // Decodes the sound of path (silence where it has none or cannot be read).
    static LevelEnvelope Decode(const wxString& path);
    static LevelEnvelope FromPeaks(std::vector<float> peaks);

    // Peak (0 to 1) over the media time range [from, to); 0 outside the sound.
    float PeakOver(int64_t from, int64_t to) const;
    int64_t Length() const { return static_cast<int64_t>(m_peaks.size()) * BlockUnits; }

private:
    std::vector<float> m_peaks;
};
