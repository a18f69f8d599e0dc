/*
 * Maps transition types to their stored names and back through one table, where a name's position
 * is the number of its type.
 */
#include "platform/media/edit/TransitionType.h"

#include <array>

namespace {
// The order must follow the enum, because both lookups cast between position and type. Moving an
// entry would make stored names load as different transitions.
constexpr std::array<std::string_view, kTransitionTypeCount> kNames = {
    "Fade",         "CrossFade",     "WipeLeft",        "WipeRight",       "WipeUp",
    "WipeDown",     "BarnDoorHorizontal", "BarnDoorVertical", "IrisBox", "IrisCircle",
    "IrisDiamond",  "IrisCross",     "ClockWipe",       "BlindsHorizontal", "BlindsVertical",
    "Checkerboard", "SlideLeft",     "SlideRight",      "SlideUp",         "SlideDown",
    "PushLeft",     "PushRight",     "PushUp",          "PushDown",        "ZoomIn",
};
} // namespace

std::string_view TransitionTypeName(int index)
{
    return index >= 0 && index < kTransitionTypeCount ? kNames[static_cast<size_t>(index)] : std::string_view{};
}

std::optional<TransitionType> FindTransitionType(std::string_view name)
{
    for (int i = 0; i < kTransitionTypeCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name)
            return static_cast<TransitionType>(i);
    return std::nullopt;
}
