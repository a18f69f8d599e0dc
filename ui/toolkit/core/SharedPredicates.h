#pragma once
// Small tests that many subsystems share: the success rule of result codes and two
// comparisons of 64-bit times for the standard search algorithms.
#include <cstdint>

#include "platform/base/HResult.h"

// True for 0 and every positive code (S_FALSE included).
constexpr bool SucceededTest(HResult code)
{
    return code >= 0;
}

// Holds a time; true for times after it. Equal times give false.
struct Int64Less {
    int64_t value;
    constexpr explicit Int64Less(int64_t held) : value(held) {}
    constexpr bool operator()(int64_t x) const { return value < x; }
};

// Holds a time; true for times before it. Equal times give false.
struct Int64Greater {
    int64_t value;
    constexpr explicit Int64Greater(int64_t held) : value(held) {}
    constexpr bool operator()(int64_t x) const { return value > x; }
};

// Whether the optional embedded player control can be created. This platform has no
// such control, so every caller takes its fallback.
constexpr bool IsOptionalControlAvailable()
{
    return false;
}
