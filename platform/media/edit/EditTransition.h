#pragma once
// A transition on a layer over [start, stop): within it the layer's picture comes in
// over what lies below it, drawn by its type; progress runs from 0 at start to 1 at stop.
#include <cstdint>

#include "platform/media/edit/TransitionType.h"

struct EditTransition {
    TransitionType type = TransitionType::CrossFade;
    int64_t start = 0;
    int64_t stop = 0;

    bool Contains(int64_t time) const { return start <= time && time < stop; }
    // 0..1 over the span (0 for an empty span).
    double ProgressAt(int64_t time) const
    {
        if (stop <= start)
            return 0.0;
        const double progress = static_cast<double>(time - start) / static_cast<double>(stop - start);
        return progress < 0.0 ? 0.0 : progress > 1.0 ? 1.0 : progress;
    }
};
