#pragma once
// The level a captured buffer shows on the level meter: 16-bit stereo frames, each
// channel value divided by 256 (towards zero), their absolute values summed and
// divided by half the number of frames; 0 to 128 for full-scale sound.
#include <cstddef>
#include <cstdint>

inline constexpr int kSoundLevelRange = 128;

// Level of frameCount interleaved stereo frames. A buffer of fewer than two frames
// shows 0 (there is no half of it to divide by).
int StereoBufferLevel(const int16_t* frames, size_t frameCount);
