#pragma once
// The state block handed to the screen codec's compressor ("rkvd"): little-endian
// 32-bit words, the first four a header {6016, "rkvd", version 2.0, 6}, then the
// flags of the level, the mark value, the frame duration and the target data rate.
#include <cstdint>
#include <span>
#include <vector>

class ScreenCodecSettings;

inline constexpr uint32_t kScreenCodecStateSize = 6016; // the compressor's full state

// The version word of a state block with the screen codec's header, 0 for any other.
uint32_t CodecStateVersion(std::span<const uint8_t> state);

// The data-rate profile the settings select: the first of the nine flags equal to 1,
// the first profile when none is.
int SelectedRateProfile(const ScreenCodecSettings& settings);
// The profile's total data rate in kbit/s (0 for the profile that has none).
uint32_t RateProfileKbps(const ScreenCodecSettings& settings, int profile);

// The block for the settings. storedState, when not empty, is a state kept with the
// output settings and is used in place of a new one: its size word becomes 6016 and
// the words from offset 16 on are filled only when it is 32 bytes long (a shorter or
// longer one is passed with only its size word changed). A new block is 32 bytes long,
// version 2.0. audioBitsPerSecond
// is the audio data rate of the selected profile; it is taken from the video rate
// unless the audio mode is 4 or it is not smaller than the total.
std::vector<uint8_t> BuildScreenCodecState(const ScreenCodecSettings& settings, std::span<const uint8_t> storedState,
                                           uint32_t audioBitsPerSecond);
