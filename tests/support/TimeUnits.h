#pragma once
// A second and a millisecond in the 100-nanosecond units that timeline and media times
// count.
#include <cstdint>

inline constexpr int64_t Sec = 10'000'000;
inline constexpr int64_t Ms = 10'000;
