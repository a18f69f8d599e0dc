/*
 * Picks one action for the whole drop: a single unsupported file passes everything on, even beside
 * recordings, and one recording sends the rest to the timeline.
 */
#include "ui/panes/core/StripDropPlan.h"

#include <algorithm>

StripDropAction PlanStripDrop(const std::vector<MediaKind>& kinds)
{
    const auto any = [&kinds](auto test) { return std::any_of(kinds.begin(), kinds.end(), test); };
    if (kinds.empty() ||
        any([](MediaKind kind) { return kind == MediaKind::Unsupported || kind == MediaKind::NeverAccepted; }))
        return StripDropAction::PassOn;
    if (any([](MediaKind kind) { return kind == MediaKind::Recording; }))
        return StripDropAction::ShowTimeline;
    return StripDropAction::TakeHere;
}
