/*
 * Scores events against a time window and supplies the default rates. EventWeight adds up the
 * parts of the event's own span and of its fade that fall inside the window, then adds the offset
 * and applies the cap.
 */
#include "analysis/ActivityWeights.h"

#include <algorithm>
#include <cmath>

ActivityKindTable ActivityConstants::DefaultKinds()
{
    ActivityKindTable kinds{};
    kinds[KindHold] = {20000.0, 0.0}; // per pixel of view: holding is worth a small region's activity
    kinds[KindClick] = {8.0, 3.0};
    kinds[KindPointerRun] = {0.3, 0.5};
    kinds[KindRectangle] = {2.0, 2.0};
    kinds[KindLargeRectangle] = {0.5, 1.0};
    kinds[KindRectangleChange] = {2.0, 2.0};
    kinds[KindSpotRun] = {4.0, 3.0};
    kinds[KindReference] = {0.5, 0.0};
    return kinds;
}

int64_t ActivityEventEnd(const ActivityEvent& event, const ActivityKindTable& kinds)
{
    return event.end + static_cast<int64_t>(kinds[event.kind].holdSeconds * AnalysisUnitsPerSecond);
}

bool CompareEventTime(const ActivityEvent& a, const ActivityEvent& b)
{
    return a.start < b.start;
}

double EventWeight(const ActivityEvent& event, int64_t windowStart, int64_t windowEnd,
                   const ActivityConstants& constants)
{
    const ActivityKindRate& kind = constants.kinds[event.kind];
    const int64_t t0 = event.start, t1 = event.end;
    // An event still to come gets nothing, not even the offset.
    if (windowEnd < t0)
        return 0.0;
    const int64_t fadeEnd = ActivityEventEnd(event, constants.kinds);
    const auto seconds = [](int64_t units) { return static_cast<double>(units) / AnalysisUnitsPerSecond; };
    // a and b bound the faded part in seconds after the event's end; where the window misses the
    // fade they are equal and hold is 0.
    const double a = seconds(std::min(windowEnd, fadeEnd) - t1);
    const double b = seconds(std::min(windowEnd, std::max(t1, std::min(fadeEnd, windowStart))) - t1);
    // The integral of rate x (1 - exp(s - D)) over the faded part inside the window.
    const auto phi = [&](double s) { return s - std::exp(s - kind.holdSeconds); };
    // For a default click that ends at the start of a window of 3 s or more, a = 3 and b = 0, so 8
    // x (2 + 0.05) gives about 16.4.
    const double hold = kind.rate * (phi(a) - phi(b));

    double weight;
    if (event.kind == KindHold) {
        weight = hold + constants.offset;
    } else if (event.kind == KindReference) {
        weight = kind.rate * seconds(windowEnd - windowStart) + constants.offset;
    } else {
        // Both window ends are clamped into [t0, t1], so a window after the event gives 0 and not
        // a negative time.
        const double inside = seconds(std::max(t0, std::min(windowEnd, t1)) - std::min(t1, std::max(windowStart, t0)));
        weight = hold + kind.rate * inside + constants.offset;
    }
    return std::min(weight, constants.cap);
}
