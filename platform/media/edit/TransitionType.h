#pragma once
// The transition types the render engine draws, by index. Project files keep the
// names; the model's transition type table lists the same names in the same order.
// Directions name where the incoming picture (or the edge that reveals it) moves:
// WipeLeft moves the edge from right to left, SlideLeft slides the incoming picture
// in from the right towards the left.
#include <optional>
#include <string_view>

enum class TransitionType : int {
    Fade = 0,      // through black
    CrossFade,     // dissolve
    WipeLeft,
    WipeRight,
    WipeUp,
    WipeDown,
    BarnDoorHorizontal,
    BarnDoorVertical,
    IrisBox,
    IrisCircle,
    IrisDiamond,
    IrisCross,
    ClockWipe,
    BlindsHorizontal,
    BlindsVertical,
    Checkerboard,
    SlideLeft,
    SlideRight,
    SlideUp,
    SlideDown,
    PushLeft,
    PushRight,
    PushUp,
    PushDown,
    ZoomIn,
};

inline constexpr int kTransitionTypeCount = 25;

// The stored name of a type index; empty for an index out of range.
std::string_view TransitionTypeName(int index);
// The type stored under a name (exact, case-sensitive); nothing for an unknown name.
std::optional<TransitionType> FindTransitionType(std::string_view name);
