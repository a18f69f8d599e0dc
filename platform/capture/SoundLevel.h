#pragma once
// The level a captured buffer shows on the level meter: 16-bit stereo frames, each
// channel value divided by 256 (towards zero), and the mean of their absolute values
// over every sample of the buffer; 0 to 128, where 128 is a full-scale square wave,
// a full-scale sine shows about 80, one at -6 dBFS 40 and one at -20 dBFS 7.
#include <cstddef>
#include <cstdint>

inline constexpr int kSoundLevelRange = 128;

// Level of frameCount interleaved stereo frames; an empty buffer shows 0.
int StereoBufferLevel(const int16_t* frames, size_t frameCount);
