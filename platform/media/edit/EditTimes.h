#pragma once
// Time helpers of the editing timeline. Times are int64 counts of 100 ns.
#include <cstdint>

inline constexpr int64_t kUnitsPerSecond = 10'000'000;

// The time snapped to the nearest frame boundary at the rate; unchanged for a rate of
// 0 or less.
int64_t SnapToFrame(int64_t time, double frameRate);
// Index of the frame that contains time at the rate (0 for rates of 0 or less).
int64_t FrameIndexAt(int64_t time, double frameRate);
// Start of the frame that contains time at the rate; a time a few units short of a
// frame boundary (a boundary worked out another way) counts as on it. The time itself
// for rates of 0 or less.
int64_t FrameStartHolding(int64_t time, double frameRate);
// Start time of frame index at the rate (0 for rates of 0 or less).
int64_t FrameStart(int64_t index, double frameRate);
// The first sample at the rate whose time is at or after time (time × rate ÷ 10^7,
// rounded up).
int64_t FirstSampleFrom(int64_t time, int sampleRate);
// a × b ÷ c without overflow of the product, rounded towards zero; 0 when c is 0.
int64_t MulDiv(int64_t a, int64_t b, int64_t c);
