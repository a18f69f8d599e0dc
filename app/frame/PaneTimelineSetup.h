#pragma once
// How the timeline is set up for the pane that is about to be shown: which tracks
// take edits, the track tool mode, and whether the preview canvas is handed back to
// the user.
#include <optional>
#include <vector>

#include "app/frame/FramePanes.h"

struct PaneTimelineSetup {
    enum class Tracks {
        Unchanged, // the tracks stay as they are
        AllActive,
        Only,      // every track inactive but those in activeTracks
    };
    Tracks tracks = Tracks::Only;
    std::vector<int> activeTracks;
    std::optional<bool> toolMode; // unset: left as it is
    bool releaseCanvas = false;   // unlock the canvas commands and its navigation
    bool operator==(const PaneTimelineSetup&) const = default;
};

// secondPairLinked: the second video and second audio tracks move together.
PaneTimelineSetup TimelineSetupForPane(SwitchablePane pane, bool secondPairLinked);
