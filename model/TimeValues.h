#pragma once
// Time on the timeline: a signed count of 100 ns units. Every time that results from
// arithmetic passes through NormalizeTime before it is stored or compared.
#include <cstdint>

inline constexpr int64_t UnitsPerSecond = 10'000'000;
inline constexpr int64_t UnitsPerMillisecond = 10'000;

// Frames per second of the open project; every time text is read and written at it.
extern double g_currentFrameRate;

// Maps a time to the project's time grid (rate 0.0: the current grid). Frame snapping
// is done separately (TimelineModel::SnapRangeToFrames), so the grid is the unit
// itself: the identity, which is idempotent and keeps differences exact.
int64_t NormalizeTime(int64_t time, double rate);

// Length of one frame at rate in time units, truncated; 0 for a rate that is not a
// positive finite number, so callers never divide by zero.
int64_t FrameLengthUnits(double rate);

// Sums and differences of times that may come from a file: out-of-range results give
// the nearest limit instead of overflowing.
int64_t AddSaturated(int64_t a, int64_t b);
int64_t SubtractSaturated(int64_t a, int64_t b);
// Whether [start, end] is a span whose length can be taken: not reversed, and
// end - start within range.
bool IsUsableSpan(int64_t start, int64_t end);

// Limits an item's lead-in and lead-out so that at least 100 ms of the item remains.
void ClampFadeLengths(int64_t* leadIn, int64_t* leadOut, int64_t length);
