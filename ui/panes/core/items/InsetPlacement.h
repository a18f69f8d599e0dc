#pragma once
// The numbers behind the object properties pane: the limits of the four fields that
// place a second-video inset in the output frame (with the hint that names a broken
// limit), the room the position keeps after a size change, and the opacity slider's
// scale, and which insets an apply to the time selection reaches. A zero source size or frame size never divides: its ratio is left out.
#include <cstdint>

#include "platform/base/PixelRect.h"

namespace insetplacement {

// The frame the inset sits in, in output pixels.
struct Frame {
    int width = 0;
    int height = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

enum class Field { Width, Height, Left, Top };

// What a typed value becomes: the value to store and show, and the string of the hint
// to show (formatted with the value), 0 when the value was in range.
struct Checked {
    int value = 0;
    int hintId = 0;
    bool operator==(const Checked&) const = default;
};

// The hint strings of the broken limits.
inline constexpr int kWidthTooLarge = 1789;
inline constexpr int kHeightTooLarge = 1790;
inline constexpr int kWidthTooSmall = 1791;
inline constexpr int kHeightTooSmall = 1792;
inline constexpr int kLeftTooLarge = 1063;
inline constexpr int kTopTooLarge = 1064;

// The smallest side the inset may be given.
inline constexpr int kMinimumSide = 10;

int MinimumWidth(const Frame& frame, const PixelRect& region);
int MinimumHeight(const Frame& frame, const PixelRect& region);

// Holds a typed value of field to its range; a negative value takes the maximum.
Checked CheckField(Field field, long typed, const Frame& frame, const PixelRect& region);

// After the size changed: the position pulled back so that the inset stays inside
// the frame, never before its origin.
PixelRect KeepInside(const Frame& frame, const PixelRect& region);

// The opacity slider runs from 0 to kOpacitySteps; the record keeps 0 to 1.
inline constexpr int kOpacitySteps = 100;
int SliderFromOpacity(float opacity);
float OpacityFromSlider(int position);

// Whether an inset from start to end takes an apply to the selection from first to
// second (ordered): it covers the selection, or starts or ends inside it. An inset
// that only meets the selection at one end is left alone.
bool ReachedBySelection(int64_t start, int64_t end, int64_t first, int64_t second);

} // namespace insetplacement
