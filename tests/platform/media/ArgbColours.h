#pragma once
// Opaque colours as the render engine's 32-bit ARGB pixels.
#include <cstdint>

inline constexpr uint32_t kRed = 0xFFFF0000;
inline constexpr uint32_t kBlue = 0xFF0000FF;
