#pragma once
// Where a floating preview window (the canvas's bar, the preview pane) comes back: at
// its stored rectangle only while that still starts on one of the monitors.
#include <optional>

#include "platform/base/PixelRect.h"

struct StoredFloatRect {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool IsNone() const { return left == -1 && top == -1 && right == -1 && bottom == -1; }
    bool operator==(const StoredFloatRect&) const = default;
};

// How far left of its docked place the canvas floats when its stored place is unusable.
inline constexpr int kFloatBesideDockedOffset = 15;

// The stored rectangle as a place on screen; nothing when none is stored or its
// top-left corner lies outside the virtual screen (every monitor together).
std::optional<PixelRect> UsableFloatingRect(const StoredFloatRect& stored, const PixelRect& virtualScreen);
