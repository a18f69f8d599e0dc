#pragma once
// The sample rate of the sound that the production tests write and read back.
inline constexpr int kSoundRate = 44100;
