/*
 * Turns a pane and the link state of the second track pair into a plain description of the
 * timeline. Nothing is applied here and no state is kept, so the same arguments give an equal
 * result.
 */
#include "app/frame/PaneTimelineSetup.h"

namespace {

using Tracks = PaneTimelineSetup::Tracks;

PaneTimelineSetup Setup(Tracks tracks, std::vector<int> activeTracks, std::optional<bool> toolMode = std::nullopt)
{
    PaneTimelineSetup setup;
    setup.tracks = tracks;
    setup.activeTracks = std::move(activeTracks);
    setup.toolMode = toolMode;
    return setup;
}

} // namespace

PaneTimelineSetup TimelineSetupForPane(SwitchablePane pane, bool secondPairLinked)
{
    switch (pane) {
    case SwitchablePane::ClipBin: {
        // Setup takes no argument for releaseCanvas, so it is set on the finished value; the other
        // panes keep it false.
        PaneTimelineSetup setup = Setup(Tracks::AllActive, {}, true);
        setup.releaseCanvas = true;
        return setup;
    }
    case SwitchablePane::ItemParams: return Setup(Tracks::Only, {}, true);
    case SwitchablePane::AudioRecord:
    case SwitchablePane::ItemList:
        // The second audio track follows its video when the pair is linked.
        return Setup(Tracks::Only, secondPairLinked ? std::vector<int>{5} : std::vector<int>{5, 6});
    case SwitchablePane::Record: return Setup(Tracks::Only, {1, 2, 9});
    case SwitchablePane::OverlayEditor: return Setup(Tracks::Unchanged, {});
    case SwitchablePane::Annotation: return Setup(Tracks::Only, {3});
    case SwitchablePane::TaskPanelA: return Setup(Tracks::Only, {7});
    case SwitchablePane::Caption: return Setup(Tracks::Only, {8}, false);
    // A pane without a case of its own gets every track inactive and keeps the current tool mode.
    default: return Setup(Tracks::Only, {});
    }
}
