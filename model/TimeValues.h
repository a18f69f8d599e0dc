#pragma once
// Time on the timeline: a signed count of 100 ns units. The unit is the grid itself:
// times are stored as computed, and frame snapping is an explicit step
// (TimelineModel::SnapRangeToFrames).
#include <cstdint>

inline constexpr int64_t UnitsPerSecond = 10'000'000;
inline constexpr int64_t UnitsPerMillisecond = 10'000;
// The longest time a project holds (about 163 days). Times read from files are kept
// within it, so sums and differences of up to 65,000 of them cannot overflow.
inline constexpr int64_t MaxProjectTime = int64_t{1} << 47;

// Frames per second of the open project; every time text is read and written at it.
extern double g_currentFrameRate;
// The rate taken where a project's own rate is not known yet.
inline constexpr double DefaultFrameRate = 30.0;

// Length of one frame at rate in time units, truncated; 0 for a rate that is not a
// positive finite number, so callers never divide by zero; at most MaxProjectTime.
int64_t FrameLengthUnits(double rate);

// Sums and differences of times that may come from a file: out-of-range results give
// the nearest limit instead of overflowing.
int64_t AddSaturated(int64_t a, int64_t b);
int64_t SubtractSaturated(int64_t a, int64_t b);
// Whether [start, end] is a span a project can hold: not reversed, and both ends
// within what a project holds (so its length, and sums of such lengths, fit).
bool IsUsableSpan(int64_t start, int64_t end);
// Whether time lies within [-MaxProjectTime, MaxProjectTime].
bool IsProjectTime(int64_t time);
// Whether speed is a factor a time can be scaled by: finite and above 0.
bool IsUsableSpeed(double speed);
// A clip plays its media at its speed: the media played over a timeline length, and
// the timeline length that plays a media length. Both round to the nearest unit and
// stay within +-MaxProjectTime; a speed that is not usable counts as 1.
int64_t MediaLengthAtSpeed(int64_t timelineLength, double speed);
int64_t TimelineLengthAtSpeed(int64_t mediaLength, double speed);
// The speeds a clip plays at, as the speed dialog offers them: 1 % to 1000 % of normal.
inline constexpr double MinClipSpeed = 0.01;
inline constexpr double MaxClipSpeed = 10.0;
// A speed read from a file: one that is not usable gives fallback, and others are
// brought within [MinClipSpeed, MaxClipSpeed].
double ClipSpeedInRange(double speed, double fallback);

// Limits an item's lead-in and lead-out so that at least 100 ms of the item remains.
void ClampFadeLengths(int64_t* leadIn, int64_t* leadOut, int64_t length);
