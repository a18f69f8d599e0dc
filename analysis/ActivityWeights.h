#pragma once
// How much an activity event weighs for a time window: its own span counts at the
// kind's rate, and after its end the weight fades over the kind's hold duration. The
// constants here were chosen with the quality benchmark (bench/analysis).
#include "analysis/ActivityEvent.h"

#include <array>

struct ActivityKindRate {
    double rate = 0.0;         // weight per second
    double holdSeconds = 0.0;  // how long the weight fades after the event's end
};

using ActivityKindTable = std::array<ActivityKindRate, ActivityKindCount>;

// Measured on the synthetic traces: a small K keeps expired events from adding up to
// the threshold; a pointer run weighs below the reference, so trembling alone never
// zooms; F5 of 0.75 keeps views a good deal tighter than 0.6 (53 % of the recording
// instead of 62 % on an hour of activity) at one view every nine seconds, where 0.9
// gains little more and moves the view more often. F1, F2, F3, X1 and X2 hardly
// change the figures within sensible ranges.
struct ActivityConstants {
    ActivityKindTable kinds = DefaultKinds();
    double offset = 0.05;                   // K: added to every weight; the decision margin
    double cap = 1.0e6;                     // C: no weight is larger
    double mergeEntriesFraction = 0.5;      // F1: a rectangle entry continuing its predecessor
    double largeEntryShare = 0.25;          // F2: share of the recording that makes an entry large
    double windowsOverlapFraction = 0.5;    // F3: both windows show the same place
    double mergeKeyframesFraction = 0.75;   // F5: neighbouring keyframes show the same place
    double searchDistanceFactor = 1.0;      // X1
    double holdDistanceFactor = 1.5;        // X2

    static ActivityKindTable DefaultKinds();
};

inline constexpr int64_t AnalysisUnitsPerSecond = 10'000'000;

// The event's end plus its kind's hold duration.
int64_t ActivityEventEnd(const ActivityEvent& event, const ActivityKindTable& kinds);
bool CompareEventTime(const ActivityEvent& a, const ActivityEvent& b);
// The event's weight for the window [windowStart, windowEnd].
double EventWeight(const ActivityEvent& event, int64_t windowStart, int64_t windowEnd,
                   const ActivityConstants& constants);
