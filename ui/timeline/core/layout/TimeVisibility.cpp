/*
 * Works out scroll positions from a time scale without changing it, leaving the caller to apply
 * them.
 */
#include "ui/timeline/core/layout/TimeVisibility.h"

#include "ui/timeline/core/layout/TimeScale.h"

#include <algorithm>

namespace {

// The last position at which the view still ends inside the timeline.
int64_t EndLimit(const TimeScale& scale, int width)
{
    return scale.TimeToAbsoluteX(scale.GetEndTime()) - width;
}

} // namespace

int64_t CenteredScroll(const TimeScale& scale, int64_t time, int width)
{
    const int64_t x = scale.TimeToAbsoluteX(time) - width / 2;
    // A timeline shorter than the view has a negative end limit, which becomes 0.
    const int64_t limit = std::max<int64_t>(0, EndLimit(scale, width));
    return x < 1 ? 0 : std::min(x, limit);
}

std::optional<int64_t> ScrollToShowTime(const TimeScale& scale, int64_t time, int width, bool force)
{
    const bool beforeView = scale.XToTime(0) > time;
    // A time in the last visible pixel already counts as beyond the view.
    const bool afterView = scale.XToTime(width) - scale.GetUnitsPerPixel() <= time;
    if (!beforeView && !afterView)
        return std::nullopt;
    const int64_t x = scale.TimeToAbsoluteX(time);
    // With width 1500, a time past the right lands 100 pixels from the left edge.
    const int64_t wanted = force || afterView ? x - width / 15 : x - width + width / 15;
    return std::max<int64_t>(0, std::min(wanted, EndLimit(scale, width)));
}
