/*
 * Decides from the library pane's state alone whether a command is enabled, and which text the
 * adding command shows. A command outside the listed ones comes back disabled.
 */
#include "app/commands/LibraryCommandRules.h"

namespace {

constexpr int kStrAddToTimeline = 255;
constexpr int kStrAddToStoryboard = 256;
constexpr int kCataloguedRecording = 2;

} // namespace

LibraryCommandState GetLibraryCommandState(LibraryCommand command, const LibraryPaneState& library)
{
    const bool selected = library.selectedCount > 0;
    switch (command) {
    case LibraryCommand::AddToTimeline:
        // Without a dock the test against the open groups is skipped. The text follows the view on
        // show even while the command is disabled.
        return {selected && library.shown && (!library.dockExists || library.selectionSuitsOpenGroups),
                library.timelineViewShown ? kStrAddToTimeline : kStrAddToStoryboard};
    case LibraryCommand::PlaceSingleImage:
        // The kind describes a single selected file, so the count is tested first.
        return {library.selectedCount == 1 && library.selectedKind == kCataloguedRecording};
    case LibraryCommand::Edit: return {library.focused && selected};
    case LibraryCommand::Rename: return {library.focused && library.selectedCount == 1};
    case LibraryCommand::LibraryOnly: return {library.shown};
    }
    return {};
}
