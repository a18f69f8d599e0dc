#pragma once
// Result codes of the AVI layer. The values are the conventional ones, so that the
// production's error table maps them to its messages.
#include "platform/base/HResult.h"

inline constexpr HResult kAviErrorClassNotRegistered = static_cast<HResult>(0x80040154u);
inline constexpr HResult kAviErrorUnsupported = static_cast<HResult>(0x80044065u);
inline constexpr HResult kAviErrorBadFormat = static_cast<HResult>(0x80044066u);
inline constexpr HResult kAviErrorMemory = static_cast<HResult>(0x80044067u);
inline constexpr HResult kAviErrorFileRead = static_cast<HResult>(0x8004406Du);
inline constexpr HResult kAviErrorFileOpen = static_cast<HResult>(0x8004406Fu);
inline constexpr HResult kAviErrorNoCompressor = static_cast<HResult>(0x80044071u);
